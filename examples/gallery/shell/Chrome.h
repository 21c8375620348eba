#pragma once

#include "shell/Theme.h"

#include <optional>

namespace Gallery {

/// The caption and borders of a Frame or a Popup, made of frame widgets. The toolkit paints the non-client
/// area but leaves its size and its hit test to the system; this class answers both, for a taller caption.
class Chrome {
public:
    /// The ids of the frame widgets. The window's own widgets need others.
    enum : std::uint32_t { Border = 4000, Logo, Title, Close, Maximize, Minimize };

    explicit Chrome(FrameSkinEngine& engine) : m_engine(engine) {}

    /// The size of a window whose client area has the given size.
    static CSize WindowSize(CSize client);

    /// Adds the frame widgets. Only a window with WS_THICKFRAME gets a logo and all three buttons.
    void Build(const std::wstring& title);

    /// Show it every message first. Where it gives a result, the message needs no more handling.
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

    /// Call it when one of Close to Minimize is clicked.
    void OnButton(std::uint32_t id);

private:
    void AddButton(std::uint32_t id, const std::wstring& icon, const std::wstring& background);
    void Layout();
    LRESULT HitTest(CPoint point) const;
    CWnd& Window() const { return *m_engine.GetWnd(); }
    bool IsSizable() const { return WndHelper::IsStyle(&Window(), WS_THICKFRAME); }

    FrameSkinEngine& m_engine;
    SkinResourcePool m_skins;
};

}  // namespace Gallery
