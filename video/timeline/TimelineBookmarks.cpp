// The bookmarks. The parent may change the list inside any question about one of them, so every walk goes
// over ids noted beforehand, and a bookmark is looked up again after each answer.

#include "video/timeline/TimelineState.h"

namespace Tarn::Mirel {
namespace {

using Bookmark = TimelineCtrl::Bookmark;

// The id decides between equal times, so bookmarks of the same time have a fixed order.
bool ComesBefore(const Bookmark& left, const Bookmark& right)
{
    return std::tie(left.time, left.id) < std::tie(right.time, right.id);
}

const Bookmark* TopmostAt(const Timeline::BookmarkList& bookmarks, POINT point)
{
    // The last in the list counts as the topmost, so the search starts from the end.
    const auto fromTop = bookmarks.InOrder() | std::views::reverse;
    const auto found = std::ranges::find_if(
        fromTop, [&](const Bookmark& bookmark) { return ::PtInRect(&bookmark.rect, point); });
    // Points into the list, so it must not be used after anything that lets the parent change the
    // list.
    return found == fromTop.end() ? nullptr : &*found;
}

int CopyOut(const Bookmark* found, Bookmark& copy)
{
    // `copy` stays as it was when nothing was found, and only the result tells the caller.
    if (found)
        copy = *found;
    return found != nullptr;
}

}  // namespace

std::uint64_t TimelineCtrl::GetBookmarkCount() const
{
    return m_state->bookmarks.Count();
}

int TimelineCtrl::GetBookmark(const Guid& id, Bookmark& bookmark) const
{
    return CopyOut(m_state->bookmarks.Find(id), bookmark);
}

int TimelineCtrl::GetAllBookmarks(std::deque<Bookmark>& bookmarks) const
{
    // An empty list gives 0 and leaves the caller's deque as it was, without clearing it.
    if (m_state->bookmarks.Empty())
        return 0;
    bookmarks = m_state->bookmarks.Copy();
    return 1;
}

int TimelineCtrl::FindBookmark(CPoint point, Bookmark& bookmark)
{
    return CopyOut(TopmostAt(m_state->bookmarks, point), bookmark);
}

int TimelineCtrl::FindBookmark(const std::deque<Bookmark>& bookmarks, const Guid& id,
                               Bookmark& bookmark) const
{
    // Searches the list that the caller passes in and not the control's own.
    const auto found = std::ranges::find(bookmarks, id, &Bookmark::id);
    return CopyOut(found == bookmarks.end() ? nullptr : &*found, bookmark);
}

int TimelineCtrl::PtInBookmark(const CPoint& point) const
{
    return TopmostAt(m_state->bookmarks, point) != nullptr;
}

int TimelineCtrl::SortBookmark(std::deque<Bookmark>& bookmarks)
{
    std::ranges::sort(bookmarks, ComesBefore);
    return !bookmarks.empty();
}

int TimelineCtrl::SetBookmark(const Bookmark& bookmark, int redraw)
{
    // A bookmark outside the day now shown is refused and nothing is stored.
    if (!m_state->axis.day.Contains(bookmark.time))
        return 0;

    Bookmark stored = bookmark;
    // State bits that the caller passes are dropped. Selection and hover are set through
    // RequestBookmarkBit, which asks the parent first.
    stored.state = 0;
    // The new id goes into the stored copy, not into the caller's bookmark, which is const.
    if (stored.id.None())
        stored.id.Generate();
    m_state->bookmarks.Set(std::move(stored));

    if (redraw)
        Redraw();
    return 1;
}

/// A parent that answers a question by making that very change itself is not asked again.
bool TimelineCtrl::ParentAllows(int code, const Guid& id, std::uint32_t oldState, std::uint32_t newState)
{
    // If the parent answers "may this be selected?" by calling SelectBookmark for the same id, the
    // inner call meets the same question here, is allowed and sets the bit. Without the entry the
    // two would call each other without end.
    const std::tuple question(code, id, newState);
    if (!m_state->openQuestions.insert(question).second)
        return true;

    TimelineBookmarkNotify record{};
    record.oldState = oldState;
    record.newState = newState;
    record.id = id;
    const LifeWatch self(*this);
    // Zero is consent and any other answer refuses.
    const bool allowed = NotifyParent(code, record.hdr) == 0;
    // The set of questions is part of the control's state, which is gone if the parent deleted the
    // control while answering.
    if (self.Exists())
        m_state->openQuestions.erase(question);
    return allowed;
}

int TimelineCtrl::SetBookmarkState(Bookmark& bookmark, std::uint32_t oldState, std::uint32_t newState)
{
    // No question is asked about a state that stays the same, and the result is 0 as after a
    // refusal.
    if (oldState == newState ||
        !ParentAllows(TimelineNotifyBookmarkStateChanging, bookmark.id, oldState, newState))
        return 0;
    bookmark.state = newState;
    return 1;
}

/// True when the state changed, in which case the control is still there.
bool TimelineCtrl::RequestBookmarkBit(Guid id, std::uint32_t bit, bool set)
{
    const auto withBit = [&](std::uint32_t state) { return set ? state | bit : state & ~bit; };
    const LifeWatch self(*this);
    // The question is put with a copy, because the stored bookmark may move or vanish before the
    // answer comes.
    Bookmark copy;
    if (!CopyOut(m_state->bookmarks.Find(id), copy) ||
        !SetBookmarkState(copy, copy.state, withBit(copy.state)) || !self.Exists())
        return false;

    Bookmark* bookmark = m_state->bookmarks.Find(id);
    // The bit is applied to the state as it is now, not copied from before the question. If the
    // parent selects the bookmark while asked about hover, both bits are set at the end; the copy
    // would have lost the selection.
    if (bookmark)
        bookmark->state = withBit(bookmark->state);
    return bookmark != nullptr;
}

int TimelineCtrl::SelectBookmark(const Guid& id, int select, int redraw)
{
    if (!m_state->bookmarks.Find(id))
        return 0;
    // Success means that the bookmark exists, even if the parent refuses the change. A true answer
    // also tells that the control is alive, so Redraw needs no watch.
    if (RequestBookmarkBit(id, TimelineBookmarkSelected, select) && redraw)
        Redraw();
    return 1;
}

int TimelineCtrl::SelectAllBookmarks(int select, int redraw)
{
    if (m_state->bookmarks.Empty())
        return 0;
    const LifeWatch self(*this);
    for (const Guid& id : m_state->bookmarks.Ids()) {
        RequestBookmarkBit(id, TimelineBookmarkSelected, select);
        // The answer to one question may have deleted the control, and then no member may be
        // touched, not even for the redraw.
        if (!self)
            return 1;
    }
    if (redraw)
        Redraw();
    return 1;
}

/// False when the parent keeps the bookmark.
bool TimelineCtrl::OfferBookmarkRemoval(Guid id)
{
    const Bookmark* offered = m_state->bookmarks.Find(id);
    // A bookmark that is already gone counts as removed, which also covers ids that the parent
    // erased during an earlier question.
    if (!offered)
        return true;
    const LifeWatch self(*this);
    if (!ParentAllows(TimelineNotifyBookmarkRemoving, id, 0, offered->state))
        return false;
    // Erases by id, since `offered` may no longer point to anything after the question.
    if (self.Exists())
        m_state->bookmarks.Erase(id);
    return true;
}

int TimelineCtrl::RemoveBookmark(const Guid& id, int redraw)
{
    if (!m_state->bookmarks.Find(id))
        return 1;
    const LifeWatch self(*this);
    if (!OfferBookmarkRemoval(id))
        return 0;
    if (self && redraw)
        Redraw();
    return 1;
}

void TimelineCtrl::RemoveAllBookmarks(int redraw)
{
    const LifeWatch self(*this);
    for (const Guid& id : m_state->bookmarks.Ids()) {
        // A refusal only keeps this one bookmark; the walk goes on with the next.
        OfferBookmarkRemoval(id);
        if (!self)
            return;
    }
    if (redraw)
        Redraw();
}

int TimelineCtrl::OnBookmarkMouseMove(CPoint& point)
{
    const Timeline::BookmarkList& bookmarks = m_state->bookmarks;
    const Bookmark* hovered = TopmostAt(bookmarks, point);
    // Noted before the parent is asked, because `hovered` may be stale afterwards and the control
    // may be gone.
    const bool over = hovered != nullptr;

    std::vector<std::pair<Guid, bool>> changes;
    for (const Bookmark& bookmark : bookmarks.InOrder()) {
        const bool hover = &bookmark == hovered;
        // Only bookmarks whose hover bit is wrong are noted. When the mouse goes from one to
        // another that is two entries, one to clear and one to set, and a move within one bookmark
        // asks nothing.
        if (hover != ((bookmark.state & TimelineBookmarkHover) != 0))
            changes.emplace_back(bookmark.id, hover);
    }
    std::ranges::reverse(changes);  // The topmost is asked about first.

    const LifeWatch self(*this);
    for (const auto& [id, hover] : changes) {
        // Once the control is gone the remaining rounds fall through without touching it.
        if (self && RequestBookmarkBit(id, TimelineBookmarkHover, hover))
            Redraw();
    }
    return over;
}

int TimelineCtrl::OnBookmarkClicked(CPoint& point)
{
    const Bookmark* clicked = TopmostAt(m_state->bookmarks, point);
    if (!clicked)
        return 0;
    // The id and the wanted state are handed over by value, so the question may outlive the
    // bookmark they were read from.
    if (RequestBookmarkBit(clicked->id, TimelineBookmarkSelected,
                           !(clicked->state & TimelineBookmarkSelected)))
        Redraw();
    // The click has hit a bookmark and counts as handled, whether or not the parent allowed the
    // change.
    return 1;
}

int TimelineCtrl::OnBookmarkDbClicked(UINT, CPoint& point)
{
    // Changes no state and only tells whether a bookmark was hit.
    return PtInBookmark(point);
}

}  // namespace Tarn::Mirel
