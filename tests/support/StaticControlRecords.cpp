#include "support/StaticControlRecords.h"

#include <cstring>
#include <string>

namespace Tarn::Testing {
namespace {

/// The record is the window's first extra value, and begins with the font.
constexpr std::size_t RecordBytes = 24;

thread_local StaticControlRecords* noting = nullptr;

bool IsStaticControl(HWND window)
{
    std::wstring name(16, L'\0');
    name.resize(RealGetWindowClassW(window, name.data(), static_cast<UINT>(name.size())));
    return _wcsicmp(name.c_str(), L"Static") == 0;
}

/// Whether the block is still in the process heap and begins with the font. A heap that checks for use after
/// free may hold a freed block back and call it valid, but it fills it with a pattern first.
bool HoldsFont(const void* block, HFONT font)
{
    // Only a valid block may be read.
    if (!block || !HeapValidate(GetProcessHeap(), 0, block))
        return false;
    HFONT held = nullptr;
    std::memcpy(&held, block, sizeof held);
    return held == font;
}

}  // namespace

StaticControlRecords::StaticControlRecords()
    : m_hook(SetWindowsHookExW(WH_CALLWNDPROCRET, AfterMessage, nullptr, GetCurrentThreadId()))
{
    noting = this;
}

StaticControlRecords::~StaticControlRecords()
{
    UnhookWindowsHookEx(m_hook);
    noting = nullptr;
}

HeapUse StaticControlRecords::Kept() const
{
    HeapUse kept;
    for (const auto& [record, font] : m_records) {
        if (HoldsFont(record, font))
            kept += {RecordBytes, 1};
    }
    return kept;
}

LRESULT CALLBACK StaticControlRecords::AfterMessage(int code, WPARAM sentByThisThread, LPARAM message)
{
    const auto& handled = *reinterpret_cast<const CWPRETSTRUCT*>(message);
    if (code == HC_ACTION && handled.message == WM_SETFONT && noting && IsStaticControl(handled.hwnd))
        noting->NoteFont(handled.hwnd, reinterpret_cast<HFONT>(handled.wParam));
    return CallNextHookEx(nullptr, code, sentByThisThread, message);
}

void StaticControlRecords::NoteFont(HWND window, HFONT font)
{
    m_records[reinterpret_cast<const void*>(GetWindowLongPtrW(window, 0))] = font;
}

}  // namespace Tarn::Testing
