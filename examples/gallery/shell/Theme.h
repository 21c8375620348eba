#pragma once

#include "shell/Palette.h"
#include "shell/Skin.h"

#include <initializer_list>

namespace Gallery {

/// The height of a button, and of everything that stands in a row with one.
constexpr int ControlHeight = 32;

/// The ids of the application's fonts. Body is the default font.
enum class Font : std::uint8_t { Body, Bold, Small, Heading, Title };

/// What a button is made of. Only a Tile takes any height; the others are ControlHeight high.
enum class Face : std::uint8_t { Normal, Primary, Flat, Tile };

/// Fills the application's pools and loads the English strings. Call it once, before any window opens.
void LoadTheme();

/// The given fonts in slots 0, 1 and so on. The widget or control that is handed the result owns it.
FontResource* NewFonts(std::initializer_list<Font> fonts);

/// The skin that all buttons of this face share, unless they have an icon.
SkinResource* FaceSkin(Face face);

SkinResource* CardSkin();

/// Fills a button's backgrounds and text colours, for every look.
void AddFace(Skin& skin, Face face);

/// Fills a button's icon of that state with NAME, and with NAME-disabled where there is such a file.
void AddIcon(Skin& skin, const std::wstring& name, std::uint64_t state = 0);

/// A widget that is ready for AddWidget or AddFrameWidget, which take it over.
template <class Kind>
std::unique_ptr<Kind> MakeWidget(std::uint64_t id, const CRect& rect, SkinResource* skin,
                                 std::uint32_t style = 0, FontResource* fonts = nullptr)
{
    auto widget = std::make_unique<Kind>();
    widget->Create(WidgetStyleVisible | style, id, CRect(), skin, fonts);
    widget->SetWidgetRect(rect);  // This, not Create, makes a widget lay itself out.
    return widget;
}

std::unique_ptr<LabelWidget> MakeLabel(std::uint64_t id, const CRect& rect, const std::wstring& text,
                                       COLORREF color = Palette::Text, Font font = Font::Body,
                                       std::uint32_t style = LabelStyleVCenter);

std::unique_ptr<ButtonWidget> MakeButton(std::uint64_t id, const CRect& rect, const std::wstring& text,
                                         SkinResource* skin, std::uint32_t style = 0);

}  // namespace Gallery
