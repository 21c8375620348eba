// The holders of the channel and corner widgets: the two bases and their built-in forms.

#include <mirel/ButtonWidget.h>
#include <mirel/FontResource.h>
#include <mirel/TimelineButtons.h>

#include <optional>
#include <utility>

namespace Tarn::Mirel {
namespace {

using RecData = TimelineCtrl::RecData;
using Records = std::deque<RecData*>;

// A stored record belongs to the channel, which deletes it on removal or in its destructor, so the
// same pointer must not be added twice. Null is not stored and gives 0.
int Append(Records& records, RecData* record)
{
    if (record)
        records.push_back(record);
    return record != nullptr;
}

RecData* RecordAt(const Records& records, std::uint64_t index)
{
    return index < records.size() ? records[index] : nullptr;
}

int DeleteAt(Records& records, std::uint64_t index)
{
    if (index >= records.size())
        return 0;
    // Takes ownership before the slot goes, so the record is deleted on return, when the list no
    // longer holds it.
    const std::unique_ptr<RecData> record(records[index]);
    records.erase(records.begin() + static_cast<std::ptrdiff_t>(index));
    return 1;
}

std::uint32_t ButtonStyleOf(std::uint32_t flags)
{
    constexpr std::pair<std::uint32_t, std::uint32_t> Styles[] = {
        {TimelineChannelRight, ButtonStyleRight},
        {TimelineChannelTop, ButtonStyleTop},
        {TimelineChannelBottom, ButtonStyleBottom},
        {TimelineChannelMultiLine, ButtonStyleMultiLine},
        {TimelineChannelVisible, WidgetStyleVisible}};
    // The left style is in every result, and the flags add to it; a flag without an entry in the
    // table is dropped.
    std::uint32_t style = ButtonStyleLeft;
    for (const auto& [flag, bit] : Styles)
        style |= (flags & flag) ? bit : 0;
    return style;
}

}  // namespace

/// The button of a built-in holder. It is the holder's while it stays where it was made: in no window, or in
/// the window that it was first added to. Once it leaves that window it is no longer: the host took it out
/// and keeps it, or the control did and deletes it. The holder then forgets it.
class HeldButton {
public:
    HeldButton() = default;
    HeldButton(const HeldButton&) = delete;
    HeldButton& operator=(const HeldButton&) = delete;
    ~HeldButton() { Delete(); }

    /// Replaces the button, unless the new one cannot be created.
    Widget* Create(std::uint32_t style, std::uint64_t id, const RECT& rect, SkinResource* skin,
                   std::unique_ptr<FontResource> font)
    {
        auto button = std::make_unique<Button>();
        if (!button->Create(style, id, rect, skin, font.release()))
            return nullptr;
        // The old button goes only now that the new one exists, and before m_watch is replaced,
        // because Delete needs the old watch to tell whether the button is still held.
        Delete();
        // While the watch is being set up the unique_ptr still owns the button, so an exception
        // here would not leak it.
        m_watch.emplace(*button);
        m_button = button.release();
        return m_button;
    }

    // NoId stands for no button. Like the other accessors this asks IsHeld first, because m_button
    // keeps its old value after the button has left or been deleted.
    std::uint64_t Id() const { return IsHeld() ? m_button->GetWidgetId() : NoId; }
    int IsPressed() const { return IsHeld() ? m_button->IsPressed() : 0; }

    std::wstring Text() const
    {
        std::wstring text;
        if (IsHeld())
            m_button->GetText(text);
        return text;
    }

    /// Calls one of the button's setters; 0 when there is no button.
    template <class Setter, class Value>
    int Set(Setter setter, const Value& value)
    {
        if (!IsHeld())
            return 0;
        (m_button->*setter)(value);
        // Reports only that there was a button; whatever the setter itself returns is dropped.
        return 1;
    }

private:
    class Button : public ButtonWidget {
    public:
        // Without an engine the button is in no window and nothing happens. FALSE leaves the
        // deletion to Delete.
        void LeaveWindow()
        {
            if (SkinEngine* engine = GetSkinEngine())
                engine->RemoveWidget(GetWidgetId(), FALSE);
        }
    };

    // False before the first Create, and again once the watch has ended.
    bool IsHeld() const { return m_watch && *m_watch; }

    void Delete()
    {
        if (!IsHeld())
            return;
        m_button->LeaveWindow();
        // Leaving the window has ended the watch, so IsHeld would say no here. Exists tells
        // instead whether the object is still there, in case it was deleted on its way out.
        if (m_watch->Exists())
            delete m_button;
    }

    Button* m_button = nullptr;
    /// Ends when the button leaves a window or is destroyed, and loses it when it is deleted.
    std::optional<LifeWatch> m_watch;
};

TimelineCtrl::Channel::Channel() = default;

TimelineCtrl::Channel::~Channel()
{
    RemoveAllRecDatas();
}

int TimelineCtrl::Channel::AddVideoRecData(RecData* record)
{
    return Append(m_video, record);
}

int TimelineCtrl::Channel::AddAudioRecData(RecData* record)
{
    return Append(m_audio, record);
}

RecData* TimelineCtrl::Channel::GetVideoRecData(std::uint64_t index) const
{
    return RecordAt(m_video, index);
}

RecData* TimelineCtrl::Channel::GetAudioRecData(std::uint64_t index) const
{
    return RecordAt(m_audio, index);
}

// Later records move down by one, so a loop that removes several should run from the highest
// index. An index past the end gives 0.
int TimelineCtrl::Channel::RemoveVideoRecData(std::uint64_t index)
{
    return DeleteAt(m_video, index);
}

int TimelineCtrl::Channel::RemoveAudioRecData(std::uint64_t index)
{
    return DeleteAt(m_audio, index);
}

void TimelineCtrl::Channel::RemoveAllRecDatas()
{
    for (Records* records : {&m_video, &m_audio}) {
        // The list is emptied before the first record is deleted, so nothing can reach a deleted
        // record through the channel. The loop keeps the exchanged list alive until it ends.
        for (const RecData* record : std::exchange(*records, {}))
            delete record;
    }
}

TimelineCtrl::Corner::Corner() = default;

TimelineCtrl::Corner::~Corner() = default;

ButtonChannel::ButtonChannel() : m_button(std::make_unique<HeldButton>()) {}

// Defined here because unique_ptr can only delete a HeldButton where that class is complete.
ButtonChannel::~ButtonChannel() = default;

// May be called again: the new button replaces the one still held, and if it cannot be created the
// result is null and the old one stays.
Widget* ButtonChannel::CreateWidget(std::uint64_t widgetId, std::uint32_t flags, const RECT& rect,
                                    SkinResource* skin, std::uint64_t poolFontId)
{
    auto font = std::make_unique<FontResource>();
    font->AddFont(TextFontSlot, poolFontId);
    return m_button->Create(ButtonStyleOf(flags), widgetId, rect, skin, std::move(font));
}

std::uint64_t ButtonChannel::GetWidgetId()
{
    return m_button->Id();
}

// A name is not remembered for later: without a button this gives 0 and the text is lost, so
// CreateWidget comes first.
int ButtonChannel::SetName(const std::wstring& name)
{
    return m_button->Set(&ButtonWidget::SetText, name);
}

std::wstring ButtonChannel::GetName()
{
    return m_button->Text();
}

void ButtonChannel::SetWidgetRect(const RECT& rect)
{
    m_button->Set(&Widget::SetWidgetRect, rect);
}

// Selection has no state of its own; it is the pressed state of the button, and 0 when there is
// none.
int ButtonChannel::IsSelected()
{
    return m_button->IsPressed();
}

void ButtonChannel::SetSelected(int selected)
{
    m_button->Set(&ButtonWidget::SetPressed, selected);
}

void ButtonChannel::EnableWidget(int enable)
{
    m_button->Set(&Widget::EnableWidget, enable);
}

ButtonCorner::ButtonCorner() : m_button(std::make_unique<HeldButton>()) {}

ButtonCorner::~ButtonCorner() = default;

// NoId is refused because GetWidgetId uses it to say that there is no button. The rectangle passed
// in is ignored: the button starts out empty and gets its place from SetWidgetRect.
Widget* ButtonCorner::CreateWidget(std::uint64_t widgetId, const RECT&, SkinResource* skin)
{
    return widgetId == NoId ? nullptr : m_button->Create(WidgetStyleVisible, widgetId, RECT{}, skin, nullptr);
}

std::uint64_t ButtonCorner::GetWidgetId()
{
    return m_button->Id();
}

int ButtonCorner::SetText(const std::wstring& text)
{
    return m_button->Set(&ButtonWidget::SetText, text);
}

std::wstring ButtonCorner::GetText()
{
    return m_button->Text();
}

// Does nothing without a button, and unlike SetText does not report it.
void ButtonCorner::SetWidgetRect(const RECT& rect)
{
    m_button->Set(&Widget::SetWidgetRect, rect);
}

int ButtonCorner::IsPressed()
{
    return m_button->IsPressed();
}

void ButtonCorner::SetPressed(int pressed)
{
    m_button->Set(&ButtonWidget::SetPressed, pressed);
}

void ButtonCorner::EnableWidget(int enable)
{
    m_button->Set(&Widget::EnableWidget, enable);
}

// The factory keeps no pointer to the new holder, so its deletion is up to the caller. The holder
// has no button until CreateWidget.
TimelineCtrl::Corner* TimelineButtonFactory::NewCorner()
{
    return new ButtonCorner;
}

TimelineCtrl::Channel* TimelineButtonFactory::NewChannel()
{
    return new ButtonChannel;
}

}  // namespace Tarn::Mirel
