#include "shell/Viewport.h"

namespace Gallery {
namespace {

enum : std::uint32_t { Across = 1, Down, ClipId, PageId };

/// Less than the margin of a page, so that one slider never calls for the other.
constexpr int SliderWidth = 12;

}  // namespace

BEGIN_MESSAGE_MAP(Viewport, Panel)
    ON_WM_SIZE()
END_MESSAGE_MAP()

BEGIN_WIDGET_MAP(Viewport, Panel)
    ON_WIDGET_NOTIFY_RANGE(SliderNotifyMoving, Across, Down, OnScroll)
END_WIDGET_MAP()

void Viewport::Clear()
{
    m_clip.RemovePanel(PageId);
}

Page* Viewport::Show(const PageInfo& info, Page::Reporter reporter)
{
    Clear();
    std::unique_ptr<Page> made = info.make();
    if (!made->Open(m_clip, PageId, std::move(reporter)))
        return nullptr;
    Page* page = made.release();
    m_clip.AddPanel(page);

    Slider(Across).SetPos(0);
    Slider(Down).SetPos(0);
    PlacePage();
    page->ShowWindow(SW_SHOW);
    return page;
}

void Viewport::ScrollDown(int pixels)
{
    Slider(Down).SetPos(Slider(Down).GetPos() + pixels);
    PlacePage();
}

void Viewport::OnEngineCreate()
{
    SetColorTone(Palette::Backdrop, Palette::Backdrop);
    SkinResource* across = Skin(m_skins, Across).Image(SliderSkinSlots::Thumb, L"shell/scroll-across");
    SkinResource* down = Skin(m_skins, Down).Image(SliderSkinSlots::Thumb, L"shell/scroll-down");
    AddWidget(MakeWidget<SliderWidget>(Across, {}, across).release());
    AddWidget(MakeWidget<SliderWidget>(Down, {}, down, SliderStyleVertical).release());

    m_clip.SetColorTone(Palette::Backdrop, Palette::Backdrop);
    m_clip.Create(ChildWindowStyle | WS_CLIPCHILDREN, ClipId, this, CRect());
}

void Viewport::OnSize(UINT type, int cx, int cy)
{
    Panel::OnSize(type, cx, cy);
    Layout();
}

void Viewport::PlaceSlider(std::uint64_t id, const CRect& rect, int hidden)
{
    SliderWidget& slider = Slider(id);
    slider.ShowWidget(hidden > 0);
    slider.SetWidgetRect(rect);
    slider.SetRange(0, hidden);
    slider.SetPos(slider.GetPos());  // A new range does not clamp the position.
}

void Viewport::Layout()
{
    const CSize whole = ClientRect().Size();
    const bool narrow = whole.cx < PageSize.cx;
    const bool low = whole.cy < PageSize.cy;
    const CSize room(whole.cx - (low ? SliderWidth : 0), whole.cy - (narrow ? SliderWidth : 0));
    PlaceSlider(Across, CRect(0, room.cy, room.cx, whole.cy), narrow ? PageSize.cx - room.cx : 0);
    PlaceSlider(Down, CRect(room.cx, 0, whole.cx, room.cy), low ? PageSize.cy - room.cy : 0);
    m_clip.MoveWindow(CRect(CPoint(), room));
    PlacePage();
}

void Viewport::PlacePage()
{
    CRect room;
    m_clip.GetClientRect(&room);
    // The page keeps its size: in a larger room it stands in the middle, and a smaller one scrolls it.
    const auto origin = [](int space, int page, int scrolled) {
        return space > page ? (space - page) / 2 : -scrolled;
    };
    if (Panel* page = m_clip.GetPanel(PageId))
        page->MoveWindow(origin(room.right, PageSize.cx, Slider(Across).GetPos()),
                         origin(room.bottom, PageSize.cy, Slider(Down).GetPos()), PageSize.cx, PageSize.cy);
}

}  // namespace Gallery
