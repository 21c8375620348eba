#include "shell/Theme.h"

namespace Gallery {
namespace {

using Slots = ButtonSkinSlots;

// In the application's pool the skin of a face has the face's number as its id.
constexpr std::uint64_t CardSkinId = 100;

void AddFont(Font id, int pixels, bool bold)
{
    auto font = std::make_unique<CFont>();
    font->Attach(DrawHelper::CreateFontW(L"Arial", -pixels, bold, FALSE, FALSE, FALSE, 0));
    GetApp()->GetFontResourcePool()->AddFont(static_cast<std::uint64_t>(id), font.release(),
                                             id == Font::Body);
}

void AddBackgrounds(Skin& skin, Face face)
{
    const auto load = face == Face::Tile ? &Skin::Box : &Skin::Row;
    const std::wstring plain = face == Face::Tile ? L"common/tile" : L"common/button";
    const std::wstring own = face == Face::Primary ? L"common/primary" : plain;

    (skin.*load)(Slots::BackgroundHover, own + L"-hover");
    (skin.*load)(Slots::BackgroundPressed, own + L"-pressed");
    (skin.*load)(Slots::BackgroundSticky, plain + L"-latched");
    if (face == Face::Flat)
        return;
    (skin.*load)(Slots::Background, own);
    (skin.*load)(Slots::BackgroundDisabled, plain + L"-disabled");
}

}  // namespace

void LoadTheme()
{
    AddFont(Font::Body, 13, false);
    AddFont(Font::Bold, 13, true);
    AddFont(Font::Small, 11, false);
    AddFont(Font::Heading, 14, true);
    AddFont(Font::Title, 20, true);

    SkinResourcePool& pool = *GetApp()->GetSkinResourcePool();
    for (const Face face : {Face::Normal, Face::Primary, Face::Flat, Face::Tile}) {
        Skin skin(pool, static_cast<std::uint64_t>(face));
        AddFace(skin, face);
    }
    Skin(pool, CardSkinId).Box(LabelSkinSlots::Background, L"common/card");

    GetApp()->SetLanguageDir(DataFolder() / L"languages");
    GetApp()->LoadStringTable(L"English", FALSE);
}

FontResource* NewFonts(std::initializer_list<Font> fonts)
{
    auto resource = std::make_unique<FontResource>();
    std::uint64_t slot = 0;
    for (const Font font : fonts)
        resource->AddFont(slot++, static_cast<std::uint64_t>(font));
    return resource.release();
}

SkinResource* FaceSkin(Face face)
{
    return GetApp()->GetSkinResourcePool()->GetResource(static_cast<std::uint64_t>(face));
}

SkinResource* CardSkin()
{
    return GetApp()->GetSkinResourcePool()->GetResource(CardSkinId);
}

void AddFace(Skin& skin, Face face)
{
    AddBackgrounds(skin, face);
    skin.Color(Slots::TextColor, face == Face::Primary ? Palette::TextBright : Palette::Text)
        .Color(Slots::TextColorHover, Palette::TextBright)
        .Color(Slots::TextColorPressed, Palette::AccentText)
        .Color(Slots::TextColorDisabled, Palette::TextDisabled);
}

void AddIcon(Skin& skin, const std::wstring& name, std::uint64_t state)
{
    skin.Image(Slots::Icon + state, name);
    if (exists(DataFolder() / L"skin" / (name + L"-disabled.png")))
        skin.Image(Slots::IconDisabled + state, name + L"-disabled");
}

std::unique_ptr<LabelWidget> MakeLabel(std::uint64_t id, const CRect& rect, const std::wstring& text,
                                       COLORREF color, Font font, std::uint32_t style)
{
    auto label = MakeWidget<LabelWidget>(id, rect, nullptr, style, NewFonts({font}));
    label->SetText(text);
    label->SetTextColor(color);
    return label;
}

std::unique_ptr<ButtonWidget> MakeButton(std::uint64_t id, const CRect& rect, const std::wstring& text,
                                         SkinResource* skin, std::uint32_t style)
{
    auto button = MakeWidget<ButtonWidget>(id, rect, skin, style);
    button->SetText(text);
    return button;
}

}  // namespace Gallery
