#pragma once

#include <mirel/WinApp.h>

namespace Tarn::Testing {

/// An application object with pools and tables, but without the framework's part.
class BareApp : public Mirel::WinApp {
public:
    CWnd* GetMainWnd() override { return nullptr; }
    const wchar_t* GetExeName() override { return L"test"; }
};

}  // namespace Tarn::Testing
