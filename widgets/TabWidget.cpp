// The list of tabs and the selection. TabWidgetDrawing.cpp and TabWidgetMouse.cpp hold the rest of the class.

#include <mirel/TabWidget.h>

#include "widgets/TabParts.h"

#include <algorithm>
#include <utility>

namespace Tarn::Mirel {
namespace {

constexpr std::uint64_t AnimationMilliseconds = 10;

// Keeps a stored index on the same tab after a removal. With tab 2 removed, 5 becomes 4, 1 stays,
// and 2 becomes NoId. NoId itself must not be decremented, or it would no longer mean "no tab".
void FollowRemoval(std::uint64_t& index, std::uint64_t removed)
{
    if (index == removed)
        index = NoId;
    else if (index != NoId && index > removed)
        --index;
}

/// Whether the index was one of the two.
bool FollowSwap(std::uint64_t& index, std::uint64_t first, std::uint64_t second)
{
    if (index != first && index != second)
        return false;
    index = index == first ? second : first;
    return true;
}

}  // namespace

TabWidget::TabWidget() : Widget(WidgetTypeTab) {}

TabWidget::~TabWidget() = default;

void TabWidget::OnDestroy()
{
    RemoveAllTabs();
}

// Null for an index past the end. Callers also pass NoId and count on null for it.
TabWidget::TabItem* TabWidget::GetTabItem(std::uint64_t index) const
{
    return index < m_tabs.size() ? m_tabs[index].get() : nullptr;
}

// A serial stays with its tab while inserts, removals and swaps change the index. Code that calls
// the host therefore keeps the serial and looks the index up again afterwards.
std::uint64_t TabWidget::IndexOf(std::uint64_t serial) const
{
    const auto found = std::ranges::find(m_tabs, serial, &TabItem::serial);
    return found == m_tabs.end() ? NoId : static_cast<std::uint64_t>(found - m_tabs.begin());
}

std::int64_t TabWidget::Notify(int code)
{
    tagNotifyMsgHdr header{};
    return SendNotify(code, &header);
}

std::int64_t TabWidget::NotifyIndex(int code, std::uint64_t index)
{
    TabIndexNotify record{{}, index};
    return SendNotify(code, &record.hdr);
}

std::int64_t TabWidget::NotifySelection(int code, std::uint64_t oldTab, std::uint64_t newTab)
{
    TabSelectionNotify record{{}, oldTab, newTab};
    return SendNotify(code, &record.hdr);
}

std::uint64_t TabWidget::AddTab(const std::wstring& text, std::uint64_t icon, unsigned char* data)
{
    return InsertTab(NoId, text, icon, data);
}

std::uint64_t TabWidget::InsertTab(std::uint64_t index, const std::wstring& text, std::uint64_t icon,
                                   unsigned char* data)
{
    // NoId means "append". An index equal to the number of tabs does the same, and a larger one is
    // refused.
    if (index == NoId)
        index = m_tabs.size();
    if (index > m_tabs.size())
        return NoId;
    m_tabs.insert(m_tabs.begin() + static_cast<std::ptrdiff_t>(index),
                  std::make_unique<TabItem>(
                      TabItem{.text = text, .data = data, .icon = icon, .serial = ++m_lastSerial}));
    // The layout must come before the animation, because LayOutTab sets the narrow animatedRect
    // from which the new tab grows. Only one tab is animated at a time, so a further insert takes
    // the animation over.
    RecalcLayout(TRUE);
    m_animated = index;
    StartTimer(TabTimers::InsertAnimation, AnimationMilliseconds);
    NotifyIndex(TabNotifyInserted, index);
    return index;
}

int TabWidget::SetCurTab(std::uint64_t index)
{
    if (!GetTabItem(index))
        return 0;
    if (index == m_current)
        return 1;

    const std::uint64_t serial = m_tabs[index]->serial;
    const LifeWatch self(*this);
    // Any answer other than 0 forbids the change. The handler may also insert, move or remove
    // tabs, so the index is not valid past this call.
    if (NotifySelection(TabNotifySelChanging, m_current, index) != 0 || !self)
        return 0;
    index = IndexOf(serial);
    if (index == NoId)
        return 0;
    // The handler may have selected this tab itself. Then old equals index, and no second
    // TabNotifySelChanged is sent.
    if (const std::uint64_t old = std::exchange(m_current, index); old != index) {
        RecalcLayout(TRUE);
        NotifySelection(TabNotifySelChanged, old, index);
    }
    return 1;
}

/// The host's answer, which stays in the tab's `leaving` flag. The widget may be gone afterwards.
bool TabWidget::MayRemove(std::uint64_t index, int flag)
{
    // A host frees a tab's data when it agrees, so a second question would have it freed twice.
    if (std::exchange(m_tabs[index]->leaving, true))
        return true;
    const std::uint64_t serial = m_tabs[index]->serial;
    const LifeWatch self(*this);
    TabRemovingNotify record{{}, index, static_cast<std::uint64_t>(flag)};
    // An answer of 0 agrees to the removal. The method then returns without touching a member.
    if (SendNotify(TabNotifyRemoving, &record.hdr) == 0)
        return true;
    // After a refusal the flag is taken back, so that a later removal asks the host again.
    if (TabItem* kept = self.Exists() ? GetTabItem(IndexOf(serial)) : nullptr)
        kept->leaving = false;
    return false;
}

/// Leaves the selection and the layout to the caller.
void TabWidget::Erase(std::uint64_t index)
{
    m_tabs.erase(m_tabs.begin() + static_cast<std::ptrdiff_t>(index));
    // The close button has the higher part number (tab 1 has body 4 and close button 5) and goes
    // first, so that its removal cannot shift the number of the body.
    m_tracker.OnPartRemoved(TabParts::CloseOf(index));
    m_tracker.OnPartRemoved(TabParts::BodyOf(index));
    // This must happen before m_dragged is cleared below, since EndGesture stops the timer only
    // while m_dragged is set. If the drag has started, DetectDrag has stopped the timer already.
    // m_dragStarted stays set, so EndGesture still sends TabNotifyEndDrag, with NoId as the index.
    if (index == m_dragged && !m_dragStarted)
        StopTimer(TabTimers::DragDetection);
    for (std::uint64_t* tab : {&m_hovered, &m_dragged, &m_animated})
        FollowRemoval(*tab, index);
}

void TabWidget::AnnounceIfEmpty()
{
    if (!m_tabs.empty())
        return;
    m_current = NoId;
    Notify(TabNotifyEmpty);
}

int TabWidget::RemoveTab(std::uint64_t index, int flag)
{
    if (!GetTabItem(index))
        return 0;
    const std::uint64_t serial = m_tabs[index]->serial;
    const LifeWatch self(*this);
    if (!MayRemove(index, flag))
        return 0;
    index = self.Exists() ? IndexOf(serial) : NoId;
    if (index == NoId)
        return 1;  // The handler has removed it already.

    Erase(index);
    RecalcLayout(TRUE);
    if (index != m_current) {
        FollowRemoval(m_current, index);
    } else {
        // The index normally stays, so the next tab slides into the selection: with tab 1 of three
        // removed, the former tab 2 is now current at 1. If the last of three was current, 2 is
        // past the end and becomes 1.
        if (m_current == m_tabs.size() && m_current > 0)
            --m_current;
        NotifySelection(TabNotifySelChanged, index, m_current);
    }
    if (self.Exists())
        AnnounceIfEmpty();
    return 1;
}

void TabWidget::RemoveAllTabs()
{
    if (m_dragStarted || m_tabs.empty())
        return;
    // The serials are copied first because handlers may change m_tabs while the questions are
    // asked. A tab added meanwhile is not asked about and stays.
    std::vector<std::uint64_t> serials(m_tabs.size());
    std::ranges::transform(m_tabs, serials.begin(), &TabItem::serial);

    const LifeWatch self(*this);
    for (const std::uint64_t serial : serials) {
        if (const std::uint64_t index = self ? IndexOf(serial) : NoId; index != NoId)
            MayRemove(index, TRUE);
    }
    if (!self.Exists() || m_tabs.empty())
        return;  // A handler has finished the job.

    // Goes from the back, so that erasing a tab does not shift the indexes still to be visited.
    // Tabs whose removal the host refused are kept.
    for (std::uint64_t index = m_tabs.size(); index-- > 0;) {
        if (m_tabs[index]->leaving)
            Erase(index);
    }
    RecalcLayout(TRUE);
    if (!m_tabs.empty()) {
        // The first tab that was kept becomes current, without a selection notification.
        m_current = 0;
        return;
    }
    Notify(TabNotifyAllRemoved);
    // The handler may have added and selected tabs, so the selection is dropped only if it points
    // past the end. AnnounceIfEmpty checks the list again for the same reason.
    if (self.Exists() && m_current >= m_tabs.size())
        m_current = NoId;
    if (self)
        AnnounceIfEmpty();
}

int TabWidget::SwapTab(std::uint64_t first, std::uint64_t second)
{
    if (first == second || !GetTabItem(first) || !GetTabItem(second))
        return 0;
    std::swap(*m_tabs[first], *m_tabs[second]);
    if (FollowSwap(m_current, first, second))
        RecalcLayout(TRUE);
    // With m_hovered on the new place of the dragged tab, OnMouseMove sends no further
    // TabNotifyDragging while the pointer stays over that place.
    if (m_dragStarted && FollowSwap(m_dragged, first, second))
        m_hovered = m_dragged;
    return 1;
}

int TabWidget::GetTabText(std::uint64_t index, std::wstring& text) const
{
    const TabItem* item = GetTabItem(index);
    if (item)
        text = item->text;
    return item != nullptr;
}

int TabWidget::SetTabText(std::uint64_t index, const std::wstring& text)
{
    TabItem* item = GetTabItem(index);
    if (!item)
        return 0;
    item->text = text;
    UpdateDrawRect(&item->tabRect, FALSE);
    return 1;
}

int TabWidget::GetTabIcon(std::uint64_t index, std::uint64_t& icon) const
{
    const TabItem* item = GetTabItem(index);
    if (item)
        icon = item->icon;
    return item != nullptr;
}

int TabWidget::SetTabIcon(std::uint64_t index, std::uint64_t icon)
{
    TabItem* item = GetTabItem(index);
    // Redraws only if the icon differs, but the result is 1 for an existing tab either way.
    if (item && std::exchange(item->icon, icon) != icon)
        UpdateDrawRect(&item->tabRect, FALSE);
    return item != nullptr;
}

unsigned char* TabWidget::GetTabData(std::uint64_t index) const
{
    const TabItem* item = GetTabItem(index);
    return item ? item->data : nullptr;
}

int TabWidget::SetTabData(std::uint64_t index, unsigned char* data)
{
    TabItem* item = GetTabItem(index);
    if (item)
        item->data = data;
    return item != nullptr;
}

int TabWidget::EnableTabCloseButton(std::uint64_t index, int enable)
{
    TabItem* item = GetTabItem(index);
    if (!item)
        return 0;
    item->closeEnabled = enable;
    UpdateDrawRect(&item->tabRect, FALSE);
    return 1;
}

int TabWidget::GetTabRect(std::uint64_t index, CRect& rect) const
{
    const TabItem* item = GetTabItem(index);
    if (item)
        rect = item->tabRect;
    return item != nullptr;
}

}  // namespace Tarn::Mirel
