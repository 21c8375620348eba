#pragma once

#include "shell/Theme.h"

/// The looks of the small widgets that several pages use. Each function fills an empty skin and returns it.
namespace Gallery {

constexpr std::uint64_t SceneCount = 3;

Skin CheckSkin(Skin skin);
Skin RadioSkin(Skin skin);
/// For a horizontal slider.
Skin SliderSkin(Skin skin);
/// For a PictureWidget: a camera's view by day, at dusk and by night, each 16 to 9.
Skin SceneSkin(Skin skin);

/// The payload of a widget notification.
template <class Record>
Record& RecordOf(tagNotifyMsgHdr* header)
{
    return *reinterpret_cast<Record*>(header);
}

}  // namespace Gallery
