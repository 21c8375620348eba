#pragma once

#include "shell/Chrome.h"

#include <functional>

namespace Gallery {

/// Receives IDOK or IDCANCEL when a dialog has closed.
using AnswerHandler = std::function<void(int answer)>;

/// A Popup: its caption and borders are skinned like those of the main window.
class QuestionPopup : public Popup {
public:
    explicit QuestionPopup(AnswerHandler handler);

    /// Opens it anew, without a modal loop, around that point of the screen.
    void Open(CWnd& owner, CPoint center);

protected:
    void OnEngineCreate() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnOK() override { OnAnswer(IDOK); }
    void OnCancel() override { OnAnswer(IDCANCEL); }

    DECLARE_WIDGET_MAP()

private:
    void OnAnswer(std::uint32_t answer);

    AnswerHandler m_handler;
    Chrome m_chrome{*this};
};

/// A DialogPanel: only its client area is skinned.
class NoticeDialog : public DialogPanel {
public:
    NoticeDialog();

    /// Opens it anew around that point of the screen.
    void Open(CWnd& owner, CPoint center);

protected:
    void OnEngineCreate() override;
    void OnOK() override { OnCancel(); }
    void OnCancel() override { DestroyWindow(); }

    DECLARE_WIDGET_MAP()
};

}  // namespace Gallery
