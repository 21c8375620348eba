#pragma once

#include <mirel/SkinnedWindow.h>

namespace Tarn::Mirel {

class Panel;

/// The panels that one window owns, by panel id and in the order of adding. The destructor deletes nothing;
/// the window removes its panels when it is destroyed.
class MIREL_API PanelHandler {
public:
    PanelHandler();
    virtual ~PanelHandler();

    /// Takes a created panel over. 0 for null or an id in use; the panel then stays the caller's.
    int AddPanel(Panel* panel);
    Panel* GetPanel(std::uint64_t id) const { return m_panels.Find(id); }
    std::uint64_t GetPanelCount() const { return m_panels.Count(); }
    Panel* GetPanelFromIndex(std::uint64_t index) const { return m_panels.At(index); }
    /// Destroys the panel's window and deletes it.
    void RemovePanel(std::uint64_t id);
    void RemoveAllPanels();

private:
    IdList<Panel> m_panels;
};

/// A child window without a frame that shows widgets, and may own further panels.
class MIREL_API Panel : public SkinnedWindow<CWnd>, public PanelHandler {
    DECLARE_MESSAGE_MAP()

public:
    /// Throws the framework's resource exception when the window class cannot be registered.
    Panel();
    ~Panel() override;

    virtual int Create(DWORD style, UINT id, CWnd* parent, const RECT& rect);
    /// With the style ChildWindowStyle.
    virtual int Create(UINT id, CWnd* parent, const RECT& rect);
    /// The dialog control id.
    virtual std::uint64_t GetPanelId();

protected:
    void OnEngineDestroy() override;

    afx_msg void OnPaint();
    /// Runs the window's ON_UPDATE_COMMAND_UI handlers for the menu's items.
    afx_msg void OnInitMenuPopup(CMenu* menu, UINT index, BOOL systemMenu);
};

}  // namespace Tarn::Mirel
