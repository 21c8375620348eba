// The gallery's application object. Usage: gallery [--page NAME] [--screenshot DIR]

#include "shell/GalleryFrame.h"
#include "shell/Pose.h"
#include "shell/Screenshot.h"

#include <cstdlib>
#include <iostream>
#include <span>

namespace Gallery {
namespace {

struct Options {
    std::wstring page;
    std::filesystem::path screenshotFolder;
};

std::optional<Options> ParseOptions(std::span<wchar_t*> arguments)
{
    Options options;
    for (; arguments.size() >= 2; arguments = arguments.subspan(2)) {
        const std::wstring option = arguments[0];
        if (option == L"--page" && FindPage(arguments[1]))
            options.page = arguments[1];
        else if (option == L"--screenshot")
            options.screenshotFolder = arguments[1];
        else
            break;
    }
    return arguments.empty() ? std::optional(options) : std::nullopt;
}

void PrintUsage()
{
    std::wcerr << L"Usage: gallery [--page NAME] [--screenshot DIR]\nPages:";
    for (const PageInfo& page : Pages())
        std::wcerr << L' ' << page.name;
    std::wcerr << L'\n';
}

bool Photograph(GalleryFrame& frame, const std::wstring& name, const std::filesystem::path& file)
{
    constexpr std::chrono::milliseconds SettlingTime{250};
    Posing::Hover(frame, CPoint());
    Page* page = frame.ShowPage(name);
    if (!page)
        return false;
    Posing::Wait(SettlingTime);
    page->Pose();
    Posing::Wait(SettlingTime);
    return SaveScreenshot(frame, file);
}

bool WriteScreenshots(GalleryFrame& frame, const Options& options)
{
    std::error_code shownByTheFirstFile;
    create_directories(options.screenshotFolder, shownByTheFirstFile);
    for (const PageInfo& page : Pages()) {
        const std::filesystem::path file = options.screenshotFolder / (page.name + L".png");
        if ((options.page.empty() || options.page == page.name) && !Photograph(frame, page.name, file)) {
            std::wcerr << L"Could not write " << file.native() << L'\n';
            return false;
        }
    }
    for (const std::wstring& file : MissingSkinFiles())
        std::wcerr << L"The skin lacks " << file << L'\n';
    return MissingSkinFiles().empty();
}

class GalleryApp : public Application {
public:
    /// FALSE ends the program without a message loop, which is also how the screenshot mode ends.
    BOOL InitInstance() override
    {
        const std::optional<Options> options = ParseOptions(std::span(__wargv, __argc).subspan(1));
        if (!options) {
            PrintUsage();
            return FALSE;
        }
        if (!Application::InitInstance())
            return FALSE;

        LoadTheme();
        GalleryFrame* frame = GalleryFrame::Open();
        if (!frame)
            return FALSE;
        m_pMainWnd = frame;

        if (options->screenshotFolder.empty()) {
            m_succeeded =
                frame->ShowPage(options->page.empty() ? Pages().front().name : options->page) != nullptr;
            return m_succeeded;
        }
        m_succeeded = WriteScreenshots(*frame, *options);
        frame->DestroyWindow();
        return FALSE;
    }

    int ExitInstance() override
    {
        Application::ExitInstance();
        return m_succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
    }

private:
    bool m_succeeded = false;
};

GalleryApp app;

}  // namespace
}  // namespace Gallery
