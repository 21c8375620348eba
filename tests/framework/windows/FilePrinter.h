#pragma once

#include "support/TempDir.h"

#include <string>

namespace Tarn::Testing {

/// A real 600 dpi PostScript printer whose port is a file. It is the default printer for its lifetime.
class FilePrinter {
public:
    static constexpr const wchar_t* Name = L"Mirel test printer";

    FilePrinter();
    FilePrinter(const FilePrinter&) = delete;
    FilePrinter& operator=(const FilePrinter&) = delete;
    ~FilePrinter();

    /// The PostScript of the latest job; empty when none has arrived.
    std::string Output() const;

private:
    void InstallDriver();
    void InstallPrinter();

    TempDir m_dir;
    std::wstring m_earlierDefault;
};

}  // namespace Tarn::Testing
