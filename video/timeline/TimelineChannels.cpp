// The list of channels, and the corner.

#include "video/timeline/TimelineState.h"
#include "widgets/ButtonLooks.h"

#include <mirel/ButtonWidget.h>
#include <mirel/FontResource.h>

namespace Tarn::Mirel {
namespace {

using namespace Timeline;
using Slots = TimelineSkinSlots;

constexpr auto CornerSlots = ButtonLooksFrom(Slots::CornerButton);

// Pairs each timeline slot with the button slot that shows it; GetChannelResource builds the skin
// of the channel buttons from this.
constexpr SlotCopy ChannelSlots[] = {{Slots::ChannelButton, ButtonSkinSlots::Background},
                                     {Slots::ChannelButtonPressed, ButtonSkinSlots::BackgroundPressed},
                                     {Slots::ChannelButtonHover, ButtonSkinSlots::BackgroundHover},
                                     {Slots::ChannelButtonDisabled, ButtonSkinSlots::BackgroundDisabled},
                                     {Slots::ChannelTextColor, ButtonSkinSlots::TextColor}};

// Widgets are created with this empty rectangle and have no place until a layout gives them one.
constexpr CRect NotPlaced{0, 0, 0, 0};

std::uint32_t ChannelFlags(bool vertical, bool centered)
{
    // The vertical layout comes first, so the centered style has an effect on a horizontal
    // timeline only.
    if (vertical)
        return TimelineChannelVisible | TimelineChannelBottom;
    return centered ? TimelineChannelVisible : TimelineChannelVisible | TimelineChannelLeft;
}

std::uint64_t ChannelPoolFont(const FontResource* fonts, bool vertical)
{
    if (!fonts)
        return FontResource::NoPoolFont;
    return fonts->GetFontResource(vertical ? TimelineFontSlots::VerticalChannel : TimelineFontSlots::Text);
}

/// Deletes a holder and its widget, which is in no window now, whether or not the holder sees to the widget.
template <class Holder>
void DeleteHolder(std::unique_ptr<Holder> holder, Widget* widget)
{
    // Without a widget the holder alone is deleted, when the parameter goes out of scope.
    if (!widget)
        return;
    // The holder may delete its widget in its own destructor or leave it. The watch tells which of
    // the two happened, so the widget is deleted exactly once. The widget is closed first, while
    // its holder still exists.
    const LifeWatch watch(*widget);
    widget->Destroy();
    holder.reset();
    if (watch.Exists())
        delete widget;
}

/// What is left of the channels while they are made anew for the other layout.
struct ChannelContents {
    using Records = std::vector<std::unique_ptr<TimelineCtrl::RecData>>;

    void TakeFrom(TimelineCtrl::Channel& channel)
    {
        // Swapping with an empty deque leaves the channel without records, so they survive when it
        // is deleted. Adopt empties the deque again; otherwise the second swap would put the video
        // records into the channel as audio.
        std::deque<TimelineCtrl::RecData*> taken;
        channel.SwapVideoRecData(taken);
        Adopt(taken, video);
        channel.SwapAudioRecData(taken);
        Adopt(taken, audio);
        names.emplace_back(channel.GetAvId(), std::wstring());
        names.back().second = channel.GetName();
    }

    /// What the timeline refuses is deleted with this object.
    void ReturnRecordsTo(TimelineCtrl& timeline)
    {
        for (Records* records : {&video, &audio}) {
            for (auto& record : *records) {
                // Ownership is given up only after the timeline has accepted the record. A refused
                // one stays in its unique_ptr.
                if (timeline.AddRecData(record.get()))
                    std::ignore = record.release();
            }
        }
    }

    static void Adopt(std::deque<TimelineCtrl::RecData*>& from, Records& into)
    {
        // Every raw pointer gets an owner here, and `from` is left empty for the next swap.
        for (TimelineCtrl::RecData* record : std::exchange(from, {}))
            into.emplace_back(record);
    }

    std::vector<std::pair<Guid, std::wstring>> names;
    Records video;
    Records audio;
};

}  // namespace

void TimelineCtrl::SetTimelineWidgetFactory(TimelineWidgetFactory* factory)
{
    m_state->hostFactory = factory;
}

TimelineCtrl::TimelineWidgetFactory* TimelineCtrl::GetTimelineWidgetFactory() const
{
    return m_state->hostFactory;
}

TimelineCtrl::Corner* TimelineCtrl::NewCorner()
{
    // The host's factory may be absent or may return null for what it does not want to make
    // itself; the timeline's own button factory steps in for both.
    Corner* corner = m_state->hostFactory ? m_state->hostFactory->NewCorner() : nullptr;
    return corner ? corner : TimelineButtonFactory().NewCorner();
}

TimelineCtrl::Channel* TimelineCtrl::NewChannel()
{
    Channel* channel = m_state->hostFactory ? m_state->hostFactory->NewChannel() : nullptr;
    return channel ? channel : TimelineButtonFactory().NewChannel();
}

SkinResource* TimelineCtrl::GetCornerResource()
{
    return InnerSkin(m_state->buttonSkins, TimelineCornerWidgetId, GetSkinResource(), CornerSlots);
}

SkinResource* TimelineCtrl::GetChannelResource()
{
    // All channels use one skin entry, under the base id and not under their own widget ids.
    return InnerSkin(m_state->buttonSkins, TimelineChannelWidgetIdBase, GetSkinResource(), ChannelSlots);
}

int TimelineCtrl::PushChannel(std::uint64_t index, const Guid& id)
{
    // An index must belong to an existing channel. With three channels 0 to 2 are valid and 3 is
    // refused; NoId, which AddChannel passes, is let through. An id can be in the list only once.
    if ((index != NoId && !IsExistChannel(index)) || IsExistChannel(id))
        return 0;

    const LifeWatch self(*this);
    // This may run the host's code, which can delete the control, so `self` is tested before any
    // member is read again.
    std::unique_ptr<Channel> channel(NewChannel());
    if (!self)
        return 0;
    const bool vertical = m_state->vertical;
    Widget* widget =
        channel->CreateWidget(TimelineChannelWidgetIdBase + GenerateWidgetId(),
                              ChannelFlags(vertical, HasStyle(TimelineStyleChannelCentered)), NotPlaced,
                              GetChannelResource(), ChannelPoolFont(GetFontResource(), vertical));
    // The id is tested a second time because the same channel may have been added while the widget
    // was made. `self` has to come first, since the other two use the control.
    if (!self || IsExistChannel(id) || !AddWidget(widget))
        return 0;

    // Discard later finds the widget through this entry, by the address of the holder. That
    // address stays the same when the list takes the channel over.
    m_state->placed.Add(channel.get(), *widget);
    channel->SetAvId(id);
    m_state->channels.Insert(index, std::move(channel));
    return 1;
}

int TimelineCtrl::AddChannel(const Guid& id)
{
    return InsertChannel(NoId, id);
}

void TimelineCtrl::AddChannel(const std::set<Guid>& ids)
{
    const LifeWatch self(*this);
    int added = 0;
    for (const Guid& id : ids) {
        // Ids that are already there add 0. The layout is made once after the loop instead of once
        // per channel, and not at all if nothing was added.
        added += PushChannel(NoId, id);
        if (!self)
            return;
    }
    if (added > 0)
        RecalcLayout(FALSE);
}

int TimelineCtrl::InsertChannel(std::uint64_t index, const Guid& id)
{
    if (!PushChannel(index, id))
        return 0;
    RecalcLayout(FALSE);
    return 1;
}

int TimelineCtrl::ChangeChannel(std::uint64_t first, std::uint64_t second)
{
    if (!IsExistChannel(first) || !IsExistChannel(second))
        return 0;
    // Exchanging a channel with itself succeeds without a layout.
    if (first != second) {
        m_state->channels.Exchange(first, second);
        RecalcLayout(FALSE);
    }
    return 1;
}

void TimelineCtrl::Discard(std::unique_ptr<Channel> channel)
{
    // The widget leaves the window first, because DeleteHolder expects one that is in no window.
    Widget* widget = m_state->placed.TakeOut(channel.get(), *this);
    DeleteHolder(std::move(channel), widget);
}

bool TimelineCtrl::DiscardChannels()
{
    const LifeWatch self(*this);
    // Each channel leaves the list before its widget is destroyed, so code that runs meanwhile no
    // longer finds it. `self` is tested before the count, which reads the state of the control.
    while (self && GetChannelCount() > 0)
        Discard(m_state->channels.Take(0));
    // False tells the caller that the control is gone and that no member may be used.
    return static_cast<bool>(self);
}

void TimelineCtrl::RemoveChannel(std::uint64_t index)
{
    if (!IsExistChannel(index))
        return;
    const LifeWatch self(*this);
    Discard(m_state->channels.Take(index));
    // Removing the channel can end the control's life, and a layout is possible only if it did
    // not.
    if (self)
        RecalcLayout(FALSE);
}

void TimelineCtrl::RemoveChannel(const Guid& id)
{
    RemoveChannel(FindChannel(id));
}

void TimelineCtrl::RemoveAllChannels()
{
    if (DiscardChannels())
        RecalcLayout(FALSE);
}

void TimelineCtrl::SetVertTimeline(int vertical)
{
    // Before the window exists, or with the layout already as wanted, nothing is done. A drag has
    // to end first, because the channels it works on are about to be deleted.
    if (!m_state->windowCreated || vertical == m_state->vertical || !EndDrag())
        return;
    ChannelContents contents;
    // Names and records are saved before the channels are deleted. If the control vanishes in
    // between, `contents` still owns the records and deletes them on return.
    if (!ForEachChannel([&](Channel& channel) { contents.TakeFrom(channel); }) || !DiscardChannels())
        return;

    const LifeWatch self(*this);
    // Set before the channels are made again, because PushChannel takes flags and font from it.
    m_state->vertical = vertical;
    m_state->headers.orientation = Orientation(vertical);
    // The sizes are kept apart from the header geometry, so they can be applied again to the new
    // orientation.
    m_state->headers.SetHeaderThickness(GetChannelSize());
    m_state->headers.SetStripThickness(GetTimeSize());
    // The orientation is the new one by now, so this resets the scroll bar that moves the channels
    // from here on.
    SetScrollPos(m_state->Orientation().ChannelScrollBar(), 0);
    for (const auto& [id, name] : contents.names) {
        // The channels come back in their old order, and a name is set only where the channel was
        // really made.
        if (self && PushChannel(NoId, id))
            SetChannelName(id, name);
    }
    if (!self)
        return;
    contents.ReturnRecordsTo(*this);
    // Drops the old picture and makes the one layout that covers all the channels added above.
    ApplyHeaderSizes();
}

std::uint64_t TimelineCtrl::GetChannelCount() const
{
    return m_state->channels.Count();
}

int TimelineCtrl::GetChannel(std::uint64_t index, Guid& id) const
{
    const Channel* channel = GetChannel(index);
    if (channel)
        id = channel->GetAvId();
    return channel != nullptr;
}

TimelineCtrl::Channel* TimelineCtrl::GetChannel(std::uint64_t index) const
{
    return m_state->channels.At(index);
}

TimelineCtrl::Channel* TimelineCtrl::GetChannel(const Guid& id) const
{
    return m_state->channels.Find(id);
}

TimelineCtrl::Channel* TimelineCtrl::GetChannel(CPoint point) const
{
    if (!PtInChannel(point))
        return nullptr;
    for (const auto& [id, channel] : m_state->channels.ById()) {
        if (channel->GetChannelRect().PtInRect(point))
            return channel;
    }
    return nullptr;
}

std::uint64_t TimelineCtrl::FindChannel(const Guid& id) const
{
    return m_state->channels.IndexOf(id);
}

int TimelineCtrl::IsExistChannel(std::uint64_t index) const
{
    return GetChannel(index) != nullptr;
}

int TimelineCtrl::IsExistChannel(const Guid& id) const
{
    return GetChannel(id) != nullptr;
}

int TimelineCtrl::IsChannelSelected(std::uint64_t index) const
{
    Channel* channel = GetChannel(index);
    return channel ? channel->IsSelected() : 0;
}

int TimelineCtrl::IsChannelSelected(const Guid& id) const
{
    return IsChannelSelected(FindChannel(id));
}

void TimelineCtrl::SelectChannel(const Guid& id, int select)
{
    Channel* channel = GetChannel(id);
    if (!channel)
        return;
    // Worked out before the selection changes, since the channel may be gone after SetSelected.
    const CRect band = ChannelBand(*channel, false);
    const LifeWatch self(*this);
    channel->SetSelected(select);
    if (!self)
        return;
    InvalidateRect(band, FALSE);
    // The strip with the buttons is erased as well, while the band beside it is painted over
    // without erasing.
    InvalidateRect(ChannelStrip(), TRUE);
}

void TimelineCtrl::SelectAllChannel(int select)
{
    const LifeWatch self(*this);
    // Walks a copy of the map, because SetSelected may lead to channels being added or removed.
    // Each id is looked up again, so a pointer in the copy is never used.
    for (const auto& entry : std::map(m_state->channels.ById())) {
        if (Channel* channel = self ? GetChannel(entry.first) : nullptr)
            channel->SetSelected(select);
    }
}

int TimelineCtrl::GetChannelName(const Guid& id, std::wstring& name) const
{
    Channel* channel = GetChannel(id);
    if (channel)
        name = channel->GetName();
    return channel != nullptr;
}

int TimelineCtrl::SetChannelName(const Guid& id, const std::wstring& name)
{
    Channel* channel = GetChannel(id);
    return channel ? channel->SetName(name) : 0;
}

CRect TimelineCtrl::ChannelBand(const Channel& channel, bool withHeader) const
{
    const Orientation orientation = m_state->Orientation();
    const CRect rect = channel.GetChannelRect();
    // The band runs from one end of the header to the far edge of the window. With a header from 0
    // to 80 in a window 500 wide it covers 0 to 500 with the header and 80 to 500 without.
    const Span header = orientation.Along(rect);
    return orientation.WithAlong(
        rect, {withHeader ? header.begin : header.end, orientation.Along(ClientRect()).end});
}

void TimelineCtrl::RedrawChannelLine(const Guid& id, int withHeader, int erase, int update)
{
    const Channel* channel = GetChannel(id);
    if (!channel)
        return;
    InvalidateRect(ChannelBand(*channel, withHeader), erase);
    // Paints at once instead of waiting for the next paint message.
    if (update)
        UpdateWindow();
}

void TimelineCtrl::OnChannel(UINT widgetId)
{
    for (const auto& channel : m_state->channels.InOrder()) {
        if (channel->GetWidgetId() != widgetId)
            continue;
        TimelineChannelNotify record{};
        record.channel = channel->GetAvId();
        record.selected = channel->IsSelected();
        NotifyParent(TimelineNotifyChannelClick, record.hdr);
        // The parent may have changed the list or deleted the control during the notification, so
        // the loop must not go on.
        return;
    }
}

TimelineCtrl::Corner* TimelineCtrl::GetCorner() const
{
    return m_state->corner.get();
}

void TimelineCtrl::EnableCorner(int enable)
{
    if (!enable) {
        DiscardCorner();
        return;
    }
    // A corner that is already there stays, with its widget.
    if (GetCorner())
        return;

    const LifeWatch self(*this);
    std::unique_ptr<Corner> corner(NewCorner());
    // The host's factory may have deleted the control. Then no widget is made, and the new corner
    // is deleted below.
    Widget* widget =
        self ? corner->CreateWidget(TimelineCornerWidgetId, NotPlaced, GetCornerResource()) : nullptr;
    // The text is kept in the state, so one that was set while there was no corner appears as soon
    // as there is one.
    if (self && widget)
        corner->SetText(m_state->cornerText);
    if (!self || !AddWidget(widget)) {
        // The widget is in no window at this point, as DeleteHolder requires.
        DeleteHolder(std::move(corner), widget);
        return;
    }
    m_state->placed.Add(corner.get(), *widget);
    // Stored last, so GetCorner does not return a corner that is only half made.
    m_state->corner = std::move(corner);
}

void TimelineCtrl::DiscardCorner()
{
    // Taken out of the state first, so GetCorner gives null while the corner is being deleted and
    // a nested call finds nothing to do.
    std::unique_ptr<Corner> corner = std::move(m_state->corner);
    if (!corner)
        return;
    // Comes before the deletion, after which the control may no longer exist.
    InvalidateRect(m_state->headers.Corner());
    Widget* widget = m_state->placed.TakeOut(corner.get(), *this);
    DeleteHolder(std::move(corner), widget);
}

int TimelineCtrl::GetCornerText(std::wstring& text) const
{
    text = m_state->cornerText;
    return 1;
}

int TimelineCtrl::SetCornerText(const std::wstring& text)
{
    m_state->cornerText = text;
    InvalidateRect(m_state->headers.Corner());
    if (Corner* corner = GetCorner())
        corner->SetText(text);
    return 1;
}

void TimelineCtrl::OnCorner()
{
    // Nothing may follow that uses the control, because the parent can delete it in response.
    NotifyParent(TimelineNotifyCornerClick);
}

}  // namespace Tarn::Mirel
