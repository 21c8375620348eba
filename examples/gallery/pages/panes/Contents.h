/*
 * Declares the panel that every pane's content derives from, and four contents built on it. Open
 * drives a fixed sequence and calls the private overrides of Fill and Arrange; AddSystemControl is
 * the way for Fill to create a control, give it its id and font, and register it with the panel.
 */
#pragma once

#include "shell/Page.h"

namespace Gallery {

/// The window inside one pane. System controls notify their parent, so each pane has a panel around them.
class PaneContent : public Panel {
public:
    /// The skin is that of a label, which becomes the pane's background.
    void Open(const MultiPaneGetPaneWndNotify& request, UINT id, SkinResource* background,
              Page::Reporter reporter);

protected:
    // Called once per Open, when the panel's window and background exist. What it triggers is not
    // reported.
    virtual void Fill() = 0;
    // Called on size messages after the background was added, with the client area less the inset
    // on each side.
    virtual void Arrange(const CRect& inside) = 0;

    template <class Kind>
    Kind& AddSystemControl(DWORD style, std::unique_ptr<Kind> control = std::make_unique<Kind>())
    {
        // The first control gets id 1 and the second 2; the message maps rely on it.
        const auto id = static_cast<UINT>(GetControlCount() + 1);
        control->Create(ChildWindowStyle | style, id, this, CRect(0, 0, 100, DroppedHeight), nullptr,
                        nullptr);
        control->SetFont(GetDefaultFont());  // A system control takes no font from a font resource.
        AddControl(control.get());
        // Ownership leaves the unique_ptr here; the reference that callers keep does not own the
        // control.
        return *control.release();
    }

    static constexpr int DroppedHeight = 80;

    Page::Reporter m_report;

    DECLARE_MESSAGE_MAP()

private:
    afx_msg void OnSize(UINT type, int cx, int cy);

    LabelWidget* m_background = nullptr;
};

class CameraContent : public PaneContent {
public:
    // Valid only after Open, since Fill sets the pointer.
    TreeCtrl& Tree() const { return *m_tree; }

private:
    void Fill() override;
    void Arrange(const CRect& inside) override { m_tree->MoveWindow(inside); }

    afx_msg void OnSelect(NMHDR* header, LRESULT* result);
    afx_msg void OnCustomDraw(NMHDR* header, LRESULT* result);

    TreeCtrl* m_tree = nullptr;
    // The tree uses both lists without owning them, so they live as members beside it.
    CImageList m_icons;
    CImageList m_checks;

    DECLARE_MESSAGE_MAP()
};

class EventContent : public PaneContent {
public:
    ListCtrl& List() const { return *m_list; }

private:
    void Fill() override;
    void Arrange(const CRect& inside) override;

    afx_msg void OnItemChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnCustomDraw(NMHDR* header, LRESULT* result);

    ListCtrl* m_list = nullptr;
    CImageList m_icons;

    DECLARE_MESSAGE_MAP()
};

class DisplayContent : public PaneContent {
private:
    void Fill() override;
    void Arrange(const CRect& inside) override;

    afx_msg void OnChoice(UINT id);

    CImageList m_icons;

    DECLARE_MESSAGE_MAP()
};

class NotesContent : public PaneContent {
private:
    void Fill() override;
    void Arrange(const CRect& inside) override;

    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT type);
    afx_msg void OnChange();

    CBrush m_fieldBrush{Palette::Field};

    DECLARE_MESSAGE_MAP()
};

}  // namespace Gallery
