/*
 * Reads and writes whole files through handles that close themselves. Writing goes to a draft in
 * the target's folder, which is flushed, closed and only then renamed over the target. A failed
 * write or rename deletes the draft.
 */
#include "File.h"

#include <tarn/bases/Guid.h>

#include <windows.h>

#include <memory>

namespace Tarn {
namespace {

struct HandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using FileHandle = std::unique_ptr<void, HandleCloser>;

FileHandle Open(const std::wstring& path, DWORD access, DWORD disposition)
{
    HANDLE file = CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    // An empty FileHandle is null, so the failure value must become null for callers' tests to
    // work.
    return FileHandle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

bool WriteAndClose(FileHandle file, std::string_view bytes)
{
    DWORD written = 0;
    // A length beyond 32 bits is cut by the cast and then fails the comparison.
    return WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
           written == bytes.size() && FlushFileBuffers(file.get());
}

/// The name is short and not derived from the target's, which may be at the length limit already.
std::wstring UnusedPathBeside(const std::wstring& path)
{
    Guid id;
    id.Generate();
    const std::size_t separator = path.find_last_of(L"\\/:");
    // The separator stays: "C:\a\b.xml" gives "C:\a\", and a bare "b.xml" gives an empty folder.
    const std::wstring folder = path.substr(0, separator == std::wstring::npos ? 0 : separator + 1);
    return folder + std::to_wstring(static_cast<std::uint32_t>(id.high)) + L".tmp";
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::wstring& path)
{
    const FileHandle file = Open(path, GENERIC_READ, OPEN_EXISTING);
    LARGE_INTEGER size{};
    // Up to MAXLONG, LowPart holds the full size. An empty file yields an empty string, not
    // nullopt.
    if (!file || GetFileType(file.get()) != FILE_TYPE_DISK || !GetFileSizeEx(file.get(), &size) ||
        size.QuadPart > MAXLONG)
        return std::nullopt;

    std::string bytes(size.LowPart, '\0');
    DWORD read = 0;
    if (!ReadFile(file.get(), bytes.data(), size.LowPart, &read, nullptr) || read != size.LowPart)
        return std::nullopt;
    return bytes;
}

bool WriteWholeFile(const std::wstring& path, std::string_view bytes)
{
    const std::wstring draft = UnusedPathBeside(path);
    // CREATE_NEW refuses a name already taken, and returning here leaves that file undeleted.
    FileHandle file = Open(draft, GENERIC_WRITE, CREATE_NEW);
    if (!file)
        return false;
    if (WriteAndClose(std::move(file), bytes) &&
        MoveFileExW(draft.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    DeleteFileW(draft.c_str());
    return false;
}

}  // namespace Tarn
