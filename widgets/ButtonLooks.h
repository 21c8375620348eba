#pragma once

#include "framework/resources/SkinDrawing.h"

#include <mirel/ButtonWidget.h>

#include <array>

namespace Tarn::Mirel {

/// For an inner button whose images lie in eight consecutive slots of a control's skin: four backgrounds,
/// then four icons, each in the order normal, pressed, hover, disabled.
constexpr auto ButtonLooksFrom(std::uint64_t first)
{
    using To = ButtonSkinSlots;
    return std::to_array<SlotCopy>({{first++, To::Background},
                                    {first++, To::BackgroundPressed},
                                    {first++, To::BackgroundHover},
                                    {first++, To::BackgroundDisabled},
                                    {first++, To::Icon},
                                    {first++, To::IconPressed},
                                    {first++, To::IconHover},
                                    {first, To::IconDisabled}});
}

}  // namespace Tarn::Mirel
