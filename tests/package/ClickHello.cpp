// Starts the hello program, clicks its button as a user would, and fails unless that ends it cleanly.
// Usage: click_hello PROGRAM

#include "support/Input.h"

#include <cstdio>

using namespace Tarn::Testing;

namespace {

int Fail(const char* reason)
{
    std::printf("The hello program %s.\n", reason);
    return 1;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION hello{};
    if (argc != 2 ||
        !CreateProcessW(argv[1], nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &hello))
        return Fail("did not start");

    HWND frame = nullptr;
    if (!WaitUntil([&] { return IsWindowVisible(frame = FindWindowW(L"Mirel - Frame", nullptr)); }))
        return Fail("showed no window");

    RECT client{};
    GetClientRect(frame, &client);
    Mouse mouse(frame);
    mouse.Click({client.right / 2, client.bottom / 2});

    DWORD exitCode = STILL_ACTIVE;
    if (!WaitUntil([&] { return GetExitCodeProcess(hello.hProcess, &exitCode) && exitCode != STILL_ACTIVE; }))
        return Fail("did not answer the click");
    return exitCode == 0 ? 0 : Fail("ended with an error");
}
