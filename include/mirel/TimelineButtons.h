#pragma once

#include <mirel/TimelineCtrl.h>

namespace Tarn::Mirel {

class HeldButton;

/// The timeline's built-in channel: a ButtonWidget that shows the name and is latched while selected.
/// Without a button, every operation does nothing.
///
/// A button that the host takes out of the timeline's window is the host's from then on, wherever it goes,
/// also back into that window under its old id: the channel forgets it, and acts as without a button. It
/// draws from the control's copies of the skin, so it must not outlive the control.
class MIREL_API ButtonChannel : public TimelineCtrl::Channel {
public:
    ButtonChannel();
    ~ButtonChannel() override;

    /// The button always has ButtonStyleLeft.
    Widget* CreateWidget(std::uint64_t widgetId, std::uint32_t flags, const RECT& rect, SkinResource* skin,
                         std::uint64_t poolFontId) override;
    std::uint64_t GetWidgetId() override;
    int SetName(const std::wstring& name) override;
    std::wstring GetName() override;
    void SetWidgetRect(const RECT& rect) override;
    int IsSelected() override;
    void SetSelected(int selected) override;
    void EnableWidget(int enable) override;

private:
    std::unique_ptr<HeldButton> m_button;
};

/// The timeline's built-in corner, likewise a ButtonWidget, which the corner forgets too once the host takes
/// it out of the window.
class MIREL_API ButtonCorner : public TimelineCtrl::Corner {
public:
    ButtonCorner();
    ~ButtonCorner() override;

    /// Null for the id NoId. The rectangle is not used: the button starts empty.
    Widget* CreateWidget(std::uint64_t widgetId, const RECT& rect, SkinResource* skin) override;
    std::uint64_t GetWidgetId() override;
    int SetText(const std::wstring& text) override;
    std::wstring GetText() override;
    void SetWidgetRect(const RECT& rect) override;
    int IsPressed() override;
    void SetPressed(int pressed) override;
    void EnableWidget(int enable) override;

private:
    std::unique_ptr<HeldButton> m_button;
};

class MIREL_API TimelineButtonFactory : public TimelineCtrl::TimelineWidgetFactory {
public:
    TimelineCtrl::Corner* NewCorner() override;
    TimelineCtrl::Channel* NewChannel() override;
};

}  // namespace Tarn::Mirel
