/*
 * Builds a page's window, keeps its contents in place as it is resized, and holds the sorted list
 * of pages that can be made. Open creates the window and then calls Build, whose Add methods work
 * out a rectangle, create the object and pass it through Adopt to Keep. Keep notes the id and the
 * Place, from which OnSize later computes the rectangle afresh.
 */
#include "shell/Page.h"

#include <algorithm>
#include <stdexcept>

namespace Gallery {
namespace {

constexpr int CardTitleHeight = 28;

std::vector<PageInfo>& Registry()
{
    // Built on first use, because PageEntry objects may register during static initialisation,
    // when the order between source files is not fixed.
    static std::vector<PageInfo> pages;
    return pages;
}

}  // namespace

BEGIN_MESSAGE_MAP(Page, Panel)
    ON_WM_SIZE()
END_MESSAGE_MAP()

bool Page::Open(CWnd& parent, UINT id, Reporter reporter)
{
    // Stored before Build runs, so that a page can already call Report while it adds its content.
    m_reporter = std::move(reporter);
    SetColorTone(Palette::Backdrop, Palette::Backdrop);
    if (!Create(WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, id, &parent, CRect(CPoint(), PageSize)))
        return false;
    // Needs the window, since RectOf reads its client area for each thing that is added.
    Build();
    return true;
}

Skin Page::NewSkin()
{
    // The counter gives each skin a fresh id in this page's own pool.
    return {m_skins, m_skinCount++};
}

Skin Page::NewButtonSkin(Face face, const std::wstring& icon)
{
    Skin skin = NewSkin();
    AddFace(skin, face);
    if (!icon.empty())
        AddIcon(skin, icon);
    return skin;
}

Card Page::AddCard(const std::wstring& title, const Cells& cells)
{
    const Place place = Place::Of(cells);
    LabelWidget& card = AddLabel(place, title, Palette::Text, Font::Heading, 0);
    card.SetSkinResource(CardSkin());
    card.SetMargin(CRect(CardPadding, CardPadding - 1, CardPadding, 0));

    const int top = CardPadding + (title.empty() ? 0 : CardTitleHeight);
    // The flow starts below the title. A card of 6 columns and 4 rows at the origin, with a title,
    // spans 16 to 516 by 0 to 200 and leaves 32 to 500 by 44 to 184.
    return Card(
        {place.left + CardPadding, place.top + top, place.right + -CardPadding, place.bottom + -CardPadding});
}

LabelWidget& Page::AddLabel(const Place& place, const std::wstring& text, COLORREF color, Font font,
                            std::uint32_t style)
{
    return Adopt(place, MakeLabel(GenerateWidgetId(), RectOf(place), text, color, font, style));
}

LabelWidget& Page::AddNote(const Place& place, const std::wstring& text)
{
    return AddLabel(place, text, Palette::TextDim, Font::Body, LabelStyleWordBreak);
}

ButtonWidget& Page::AddButton(const Place& place, std::uint64_t id, const std::wstring& text,
                              SkinResource* skin, std::uint32_t style)
{
    return Adopt(place, MakeButton(id, RectOf(place), text, skin, style));
}

void Page::LatchOnly(std::uint64_t chosen, std::uint64_t first, std::uint64_t last)
{
    // Both ends are included, and each id between them must belong to a button of this page. A
    // chosen id outside the range unlatches them all.
    for (std::uint64_t id = first; id <= last; ++id)
        static_cast<ButtonWidget*>(GetWidget(id))->SetPressed(id == chosen);
}

bool Page::ToggleLatch(std::uint64_t id)
{
    auto* button = static_cast<ButtonWidget*>(GetWidget(id));
    button->SetPressed(!button->IsPressed());
    return button->IsPressed();
}

CRect Page::RectOf(const Place& place) const
{
    CRect client;
    GetClientRect(&client);
    return place.RectOn(client.Size());
}

void Page::OnSize(UINT type, int cx, int cy)
{
    Panel::OnSize(type, cx, cy);
    for (const auto& [id, place] : m_placedWidgets) {
        // Entries are kept by id and not by pointer, so one whose widget is no longer found is
        // passed over.
        if (Widget* widget = GetWidget(id))
            widget->SetWidgetRect(RectOf(place));
    }
    for (const auto& [id, place] : m_placedControls) {
        if (CWnd* control = GetControl(id))
            control->MoveWindow(RectOf(place));
    }
}

void Page::Keep(const Place& place, Widget* widget)
{
    m_placedWidgets.push_back({widget->GetWidgetId(), place});
    if (!AddWidget(widget))
        throw std::logic_error("Two widgets of a page have the same id.");
}

void Page::Keep(const Place& place, CWnd* control)
{
    // The id is read from the window itself, so a control must have been created before it is
    // adopted.
    m_placedControls.push_back({static_cast<std::uint64_t>(control->GetDlgCtrlID()), place});
    if (!AddControl(control))
        throw std::logic_error("Two controls of a page have the same id.");
}

const std::vector<PageInfo>& Pages()
{
    return Registry();
}

const PageInfo* FindPage(const std::wstring& name)
{
    const auto found = std::ranges::find(Pages(), name, &PageInfo::name);
    // Points into the list, so a later RegisterPage can invalidate it.
    return found == Pages().end() ? nullptr : &*found;
}

void RegisterPage(PageInfo info)
{
    // The upper bound puts a page behind those with the same order, which therefore stay in the
    // order of their registration.
    const auto before = std::ranges::upper_bound(Registry(), info.order, {}, &PageInfo::order);
    Registry().insert(before, std::move(info));
}

}  // namespace Gallery
