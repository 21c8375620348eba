/*
 * Installs a PostScript printer whose port is a file in a temporary directory and makes it the
 * default printer. The driver has to go in before the printer, which refers to it by name. The
 * destructor deletes the printer and restores the default that was noted at the start.
 */
#include "FilePrinter.h"

#include <windows.h>

#include <winspool.h>

#include <stdexcept>

namespace Tarn::Testing {
namespace {

constexpr const wchar_t* OutputFile = L"job.ps";

// Sizes are in points of 1/72 inch. The printable area leaves a margin of 18 on each side: 595 -
// 18 = 577 and 842 - 18 = 824.
constexpr std::string_view Description = R"(*PPD-Adobe: "4.3"
*NickName: "Mirel test printer"
*LanguageLevel: "2"
*ColorDevice: True
*DefaultResolution: 600dpi
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize [595 842]>> setpagedevice"
*ImageableArea A4/A4: "18 18 577 824"
*PaperDimension A4/A4: "595 842"
)";

/// The spooler's records take mutable text, which it only reads.
wchar_t* Text(const wchar_t* text)
{
    return const_cast<wchar_t*>(text);
}

// Has to follow the checked call directly, before another call replaces the error code.
void Require(bool done, const char* step)
{
    if (!done)
        throw std::runtime_error(std::string(step) + " failed with error " + std::to_string(GetLastError()));
}

std::wstring DefaultPrinter()
{
    DWORD size = 0;
    // The first call only asks for the size, which includes the closing zero. Returning c_str()
    // leaves that zero out of the result. Without a default printer the second call fails and the
    // name is empty.
    GetDefaultPrinterW(nullptr, &size);
    std::wstring name(size, L'\0');
    return GetDefaultPrinterW(name.data(), &size) ? name.c_str() : L"";
}

void Uninstall()
{
    HANDLE printer = nullptr;
    PRINTER_DEFAULTSW access{nullptr, nullptr, PRINTER_ALL_ACCESS};
    if (!OpenPrinterW(Text(FilePrinter::Name), &printer, &access))
        return;
    DeletePrinter(printer);
    ClosePrinter(printer);
}

}  // namespace

FilePrinter::FilePrinter() : m_earlierDefault(DefaultPrinter())
{
    Uninstall();  // A run that crashed has left its printer behind.
    InstallDriver();
    InstallPrinter();
    Require(SetDefaultPrinterW(Name), "SetDefaultPrinter");
}

FilePrinter::~FilePrinter()
{
    Uninstall();
    if (!m_earlierDefault.empty())
        SetDefaultPrinterW(m_earlierDefault.c_str());
}

std::string FilePrinter::Output() const
{
    // The file does not exist until a job has been written to the port.
    return exists(m_dir / OutputFile) ? m_dir.Read(OutputFile) : "";
}

void FilePrinter::InstallDriver()
{
    constexpr DWORD UserModeDriver = 3;
    const auto description = m_dir.WriteText(L"mirel-test.ppd", Description);
    DRIVER_INFO_3W driver{};
    driver.cVersion = UserModeDriver;
    driver.pName = Text(Name);
    // Wine's PostScript driver, which serves as both the driver and its configuration module.
    driver.pDriverPath = driver.pConfigFile = Text(L"wineps.drv");
    driver.pDataFile = Text(description.c_str());
    driver.pDefaultDataType = Text(L"RAW");
    Require(AddPrinterDriverExW(nullptr, 3, reinterpret_cast<BYTE*>(&driver),
                                APD_COPY_NEW_FILES | APD_COPY_FROM_DIRECTORY),
            "AddPrinterDriverEx");
}

void FilePrinter::InstallPrinter()
{
    // The settings hold bare pointers, so the path has to live until AddPrinterW returns.
    const auto port = m_dir / OutputFile;
    PRINTER_INFO_2W settings{};
    settings.pPrinterName = settings.pDriverName = Text(Name);
    settings.pPortName = Text(port.c_str());
    settings.pPrintProcessor = Text(L"WinPrint");
    settings.pDatatype = Text(L"RAW");
    const HANDLE printer = AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&settings));
    Require(printer != nullptr, "AddPrinter");
    ClosePrinter(printer);
}

}  // namespace Tarn::Testing
