#pragma once

#include "shell/Chrome.h"
#include "shell/Viewport.h"

namespace Gallery {

/// The main window: a side bar of pages, the page that is shown, and the line with the last event.
class GalleryFrame : public Frame {
public:
    /// Opens the window in the middle of the screen, with no page yet. Null if that fails. LoadTheme comes
    /// first. The frame deletes itself when its window is destroyed.
    static GalleryFrame* Open();

    /// Destroys the present page and shows a new one of that name. Null if there is none.
    Page* ShowPage(const std::wstring& name);

    /// The line with the last event that the page reported.
    std::wstring LastEvent() const;

protected:
    void OnEngineCreate() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);

    DECLARE_MESSAGE_MAP()
    DECLARE_WIDGET_MAP()

private:
    void AddSideBar();
    void Layout();
    void SetLabel(std::uint64_t id, const std::wstring& text);

    void OnPageButton(std::uint32_t id);
    void OnCaptionButton(std::uint32_t id) { m_chrome.OnButton(id); }

    Chrome m_chrome{*this};
    SkinResourcePool m_skins;
    Viewport m_viewport;
};

}  // namespace Gallery
