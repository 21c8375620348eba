#pragma once

#include <afxwin.h>

#include <gmock/gmock.h>

#include <functional>
#include <map>

namespace Tarn::Testing {

/// A window or dialog that runs an action of the test's when a message arrives, and counts its ends.
template <class Base>
class Probe : public Base {
public:
    using Base::Base;
    using Base::Default;
    using Base::GetCurrentMessage;

    BOOL OpenTopLevel()
    {
        return this->CreateEx(0, nullptr, L"", WS_POPUP | WS_VISIBLE, CRect(50, 50, 350, 250), nullptr, 0);
    }
    BOOL OpenChild(CWnd* parent, UINT id = 1)
    {
        return CWnd::Create(nullptr, L"", WS_VISIBLE, CRect(0, 0, 80, 40), parent, id);
    }

    BOOL PreTranslateMessage(MSG* message) override
    {
        if (!preTranslate)
            return Base::PreTranslateMessage(message);
        return std::function(preTranslate)(*message);
    }

    /// An action takes the place of the message's handler.
    std::map<UINT, std::function<LRESULT()>> on;
    std::function<BOOL(const MSG&)> preTranslate;
    /// Shared, so that it can be read when the object is gone.
    std::shared_ptr<int> ends = std::make_shared<int>(0);
    bool deletesItself = false;

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override
    {
        const auto action = on.find(message);
        if (action == on.end())
            return Base::OnWndMsg(message, wParam, lParam, result);
        *result = std::function(action->second)();  // A copy: the action may delete this object.
        return TRUE;
    }

    void PostNcDestroy() override
    {
        ++*ends;
        if (deletesItself)
            delete this;
    }
};

using ProbeWnd = Probe<CWnd>;

/// An action that deletes the object that `owner` holds.
template <class T>
auto Deleting(std::unique_ptr<T>& owner)
{
    return [&owner](auto&&...) {
        owner.reset();
        return 0;
    };
}

}  // namespace Tarn::Testing
