// The layout of the tab widget, its insert animation and its painting.

#include <mirel/TabWidget.h>

#include "framework/resources/Gdi.h"
#include "framework/resources/SkinDrawing.h"
#include "widgets/Looks.h"
#include "widgets/TabParts.h"

#include <algorithm>

namespace Tarn::Mirel {
namespace {

using Slots = TabSkinSlots;

constexpr int IconGap = 5;
// Added to the width at each timer tick. A 250 wide tab that starts at 20 goes through 120 and 220
// and is cut back to 250 on the third tick.
constexpr int AnimationStep = 100;

struct TabLook {
    std::uint64_t background;
    std::uint64_t textColor;
    int alpha;
};

constexpr TabLook Current{Slots::TabCurrent, Slots::TextColorCurrent, NoAlpha};
constexpr TabLook Normal{Slots::Tab, Slots::TextColor, NoAlpha};
constexpr TabLook Dragged{Slots::TabDragged, Slots::TextColorDragged, NoAlpha};
constexpr TabLook Hover{Slots::TabHover, Slots::TextColorHover, 220};

/// Where that many of the equal shares of a length end.
int ShareEnd(std::uint64_t shares, int length, std::uint64_t count, std::uint64_t largestShare)
{
    // The share stays fractional and is cut only after the multiplication, so the end of one tab
    // is exactly the start of the next and rounding errors do not add up. A length of 100 for
    // three tabs gives ends at 33, 66 and 100; with a largest share of 20 they are 20, 40 and 60.
    const double share = std::min(length / static_cast<double>(count), static_cast<double>(largestShare));
    return static_cast<int>(static_cast<double>(shares) * share);
}

}  // namespace

bool TabWidget::HasNewTabButton() const
{
    // Either style shows the button. They differ in ClickPart, where TabStyleNewTabManual keeps
    // the widget from adding a tab itself.
    return (GetStyle() & (TabStyleNewTab | TabStyleNewTabManual)) != 0;
}

bool TabWidget::HasCloseButton(const TabItem& item) const
{
    return IsStyle(TabStyleClose) && item.closeEnabled;
}

void TabWidget::OnSize(const RECT&)
{
    RecalcLayout(TRUE);
}

void TabWidget::RecalcLayout(int redraw)
{
    SkinResource* skin = GetSkinResource();
    // Without a skin or a height the old rectangles stay as they are. A tab inserted in that state
    // has none yet, which OnDraw checks for.
    if (!skin || Bounds().Height() == 0)
        return;
    for (std::uint64_t index = 0; index < m_tabs.size(); ++index)
        LayOutTab(index, *skin);
    // Comes after the tabs because the button is attached to the right edge of the last one.
    if (HasNewTabButton() && !m_tabs.empty())
        LayOutNewTabButton(*skin);
    if (redraw)
        UpdateDraw(FALSE);
}

CRect TabWidget::PlaceOfTab(std::uint64_t index, SkinResource& skin) const
{
    CRect room = Bounds();
    // The width of the new-tab image is set aside whether or not the button is shown.
    room.right -= skin.GetImageWidth(Slots::NewTab);
    if (GetStyle() & (TabStyleVertText | TabStyleVertical)) {
        return {room.left, room.top + ShareEnd(index, room.Height(), m_tabs.size(), m_maxHeight), room.right,
                room.top + ShareEnd(index + 1, room.Height(), m_tabs.size(), m_maxHeight)};
    }
    // Tabs in a row stand on the bottom edge and are as high as the image: in a widget 40 high
    // with an image of 30, the top 10 stay free.
    if (skin.IsExistImage(Slots::TabCurrent))
        room.top = room.bottom - skin.GetImageHeight(Slots::TabCurrent, SkinImage::PosCenter);
    return {room.left + ShareEnd(index, room.Width(), m_tabs.size(), m_maxWidth), room.top,
            room.left + ShareEnd(index + 1, room.Width(), m_tabs.size(), m_maxWidth), room.bottom};
}

void TabWidget::LayOutTab(std::uint64_t index, SkinResource& skin)
{
    const int leftCap = skin.GetImageWidth(Slots::TabCurrent, SkinImage::PosLeft);
    const int rightCap = skin.GetImageWidth(Slots::TabCurrent, SkinImage::PosRight);
    TabItem& item = *m_tabs[index];
    item.tabRect = item.animatedRect = PlaceOfTab(index, skin);
    // The animation starts with just the two end caps. As this is set at each layout, a layout
    // during the animation starts it over.
    item.animatedRect.right = item.tabRect.left + leftCap + rightCap;

    item.closeRect.SetRectEmpty();
    if (HasCloseButton(item)) {
        item.closeRect = CenteredIn(item.tabRect, ImageSize(&skin, Slots::Close));
        // Moves the centred button sideways until it ends where the right cap begins. With a tab
        // ending at 200, a cap of 10 and a button ending at 108, the offset is 82 and the new end
        // 190.
        item.closeRect.OffsetRect(item.tabRect.right - rightCap - item.closeRect.right, 0);
    }
}

void TabWidget::LayOutNewTabButton(SkinResource& skin)
{
    m_newTabRect = CenteredIn(Bounds(), ImageSize(&skin, Slots::NewTab));
    // Centring was needed for the vertical place only; the horizontal one is right behind the last
    // tab.
    m_newTabRect.MoveToX(m_tabs.back()->tabRect.right);
    m_splitRect.SetRectEmpty();
    if (IsStyle(TabStyleSplitNewTab)) {
        // The left half stays the new-tab button and the right half becomes the split button. A
        // button from 100 to 140 gives 100 to 120 and 120 to 140.
        m_newTabRect.right = m_newTabRect.left + m_newTabRect.Width() / 2;
        m_splitRect = m_newTabRect + CPoint(m_newTabRect.Width(), 0);
    }
}

void TabWidget::AdvanceAnimation()
{
    // If the tab was removed meanwhile, Erase has set m_animated to NoId, and this tick only stops
    // the timer.
    if (TabItem* item = GetTabItem(m_animated)) {
        item->animatedRect.right += AnimationStep;
        UpdateDrawRect(&item->tabRect, FALSE);
        if (item->animatedRect.right <= item->tabRect.right)
            return;
        item->animatedRect.right = item->tabRect.right;
    }
    m_animated = NoId;
    StopTimer(TabTimers::InsertAnimation);
}

void TabWidget::PrepareDc(CDC& dc) const
{
    dc.SetTextColor(Black);
    dc.SetBkColor(White);
    dc.SetBkMode(TRANSPARENT);
}

void TabWidget::OnDraw(CDC& dc, const CRect&)
{
    SkinResource* skin = GetSkinResource();
    if (!skin)
        return;
    PrepareDc(dc);
    for (std::uint64_t index = 0; index < m_tabs.size(); ++index)
        DrawTab(FALSE, index, m_tabs[index].get(), nullptr, dc, skin);

    // A null rectangle means that no layout has reached the last tab. The strip then fills the
    // whole widget, and the button, which has no place yet, is left out.
    const bool laidOut = !m_tabs.empty() && !m_tabs.back()->tabRect.IsRectNull();
    CRect strip = Bounds();
    if (laidOut)
        strip.left = m_tabs.back()->tabRect.right;
    // The strip is drawn before the button, which lies on top of it.
    DrawSlot(dc, skin, Slots::Strip, strip);
    if (laidOut && HasNewTabButton())
        DrawSlot(dc, skin, NewTabSlot(), m_newTabRect);
}

std::uint64_t TabWidget::NewTabSlot() const
{
    // One image stands for both halves of the button, so the split half is asked first. The look
    // of the other half counts only when the split half is neither pressed nor hovered.
    switch (m_tracker.LookOf(TabParts::Split)) {
    case PressTracker::Look::Pressed: return Slots::NewTabSplitPressed;
    case PressTracker::Look::Hover: return Slots::NewTabSplitHover;
    default: return SlotOf(Slots::NewTab, LookOffsetOf(m_tracker, TabParts::NewTab));
    }
}

void TabWidget::DrawDragTab(std::uint64_t index, CDC& dc, CPoint topLeft)
{
    if (!GetTabItem(index) || !GetSkinResource())
        return;
    PrepareDc(dc);
    DrawTab(TRUE, index, GetTabItem(index), &topLeft, dc, GetSkinResource());
}

void TabWidget::DrawTab(int dragImage, std::uint64_t index, TabItem* item, POINT* place, CDC& dc,
                        SkinResource* skin)
{
    if (!item || !skin)
        return;
    // Must stay a reference. All the choices are objects of one type, so this binds to the
    // constant itself, and the comparison with the address of Current below depends on that; a
    // copy would never match.
    const TabLook& look = dragImage            ? Dragged
                          : index == m_current ? Current
                          : index == m_hovered ? Hover
                                               : Normal;
    // A growing tab shows only its background. Its icon, text and close button appear once the
    // animation is over.
    if (!dragImage && index == m_animated) {
        skin->DrawImage(look.background, dc, item->animatedRect, look.alpha);
        return;
    }
    // Moves all parts of the tab together: for a tab at (100, 0) drawn at (5, 5) the shift is
    // (-95, 5).
    const CPoint shift =
        place ? CPoint(place->x - item->tabRect.left, place->y - item->tabRect.top) : CPoint(0, 0);
    skin->DrawImage(look.background, dc, item->tabRect + shift, look.alpha);

    CRect textRect = item->tabRect + shift;
    textRect.left += skin->GetImageWidth(look.background, SkinImage::PosLeft);
    // Room for the close button is kept even on a tab without one. A tab 200 wide with caps of 10
    // and a close image of 16 has text from 10 to 174.
    textRect.right -=
        skin->GetImageWidth(Slots::Close) + skin->GetImageWidth(look.background, SkinImage::PosRight);
    // An icon number of IconCount or more, such as the NoId that ClickPart passes, means no icon.
    // The range is tested before the slot is used.
    if (const std::uint64_t icon = Slots::Icon + item->icon;
        item->icon < IconCount && skin->IsExistImage(icon)) {
        const CRect iconRect = LeftCenteredIn(textRect, ImageSize(skin, icon));
        DrawSlot(dc, skin, icon, iconRect);
        textRect.left = iconRect.right + IconGap;
    }
    if (!dragImage && HasCloseButton(*item)) {
        const LookOffset closeLook = LookOffsetOf(m_tracker, TabParts::CloseOf(index));
        DrawSlot(dc, skin, SlotOf(Slots::Close, closeLook), item->closeRect + shift);
    }
    DrawTabText(dc, *item, &look == &Current, ColorOr(skin, look.textColor), textRect);
}

void TabWidget::DrawTabText(CDC& dc, const TabItem& item, bool current, COLORREF color, const CRect& rect)
{
    if (!IsStyle(TabStyleVertText)) {
        const UINT alignment =
            PickTextFlag(GetStyle(), {{TabStyleCenter, DT_CENTER}, {TabStyleRight, DT_RIGHT}}, DT_LEFT);
        DrawLabel(dc, GetFont(TabFontSlots::Text), color, item.text, rect,
                  alignment | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
        return;
    }
    // The alignment must not outlast this text: it would shift that of every widget drawn later.
    const SaveScope saved(dc);
    // Declared after `saved`, so it is destroyed first, while the saved state of the DC is still
    // in place.
    const SelectScope font(dc, GetFont(current ? TabFontSlots::SidewaysCurrent : TabFontSlots::Sideways));
    // TextOutW below takes a point and not a rectangle, so sideways text is neither clipped to the
    // rectangle nor shortened with an ellipsis. For a rectangle from 20 to 60 the point is at
    // height 40.
    dc.SetTextColor(color);
    ::SetTextAlign(dc, TA_CENTER);
    ::TextOutW(dc, rect.right, rect.bottom - rect.Height() / 2, item.text.data(),
               static_cast<int>(item.text.size()));
}

}  // namespace Tarn::Mirel
