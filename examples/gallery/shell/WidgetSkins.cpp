#include "shell/WidgetSkins.h"

namespace Gallery {
namespace {

/// Check boxes and radio buttons have four looks for each state, and then their text colours.
Skin ToggleSkin(Skin skin, std::initializer_list<std::wstring> states)
{
    std::uint64_t slot = 0;
    for (const std::wstring& state : states) {
        for (const wchar_t* look : {L"", L"-pressed", L"-hover", L"-disabled"})
            skin.Image(slot++, L"widgets/" + state + look);
    }
    for (const COLORREF color :
         {Palette::Text, Palette::AccentText, Palette::TextBright, Palette::TextDisabled})
        skin.Color(slot++, color);
    return skin;
}

}  // namespace

Skin CheckSkin(Skin skin)
{
    return ToggleSkin(skin, {L"check-off", L"check-on", L"check-third"});
}

Skin RadioSkin(Skin skin)
{
    return ToggleSkin(skin, {L"radio-off", L"radio-on"});
}

Skin SliderSkin(Skin skin)
{
    return skin.Row(SliderSkinSlots::Track, L"widgets/track")
        .Row(SliderSkinSlots::TrackDisabled, L"widgets/track-disabled")
        .Image(SliderSkinSlots::Thumb, L"widgets/thumb")
        .Image(SliderSkinSlots::ThumbDisabled, L"widgets/thumb-disabled");
}

Skin SceneSkin(Skin skin)
{
    for (std::uint64_t state = 0; state < SceneCount; ++state)
        skin.Stretched(state, L"widgets/scene-" + std::to_wstring(state));
    return skin;
}

}  // namespace Gallery
