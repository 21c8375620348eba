// The recordings and their colours.

#include "framework/windows/WindowTools.h"
#include "video/timeline/TimelineState.h"

namespace Tarn::Mirel {

int TimelineCtrl::AddRecData(RecData* record)
{
    Channel* channel = record ? GetChannel(record->channel) : nullptr;
    if (!channel || record->start == 0 || record->end == 0 || record->end < record->start)
        return 0;
    const Timeline::Day& day = m_state->axis.day;
    if (day.IsBefore(record->start) || day.IsAfter(record->end))
        return 0;

    if (day.IsAfter(record->start))
        record->start = day.First();
    if (day.IsBefore(record->end))
        record->end = day.Last();
    return IsAudioType(record->type) ? channel->AddAudioRecData(record) : channel->AddVideoRecData(record);
}

int TimelineCtrl::AddRecData(const Guid& channel, const std::int64_t& start, const std::int64_t& end,
                             std::uint32_t type)
{
    auto record = std::make_unique<RecData>(RecData{channel, type, start, end});
    if (!AddRecData(record.get()))
        return 0;
    std::ignore = record.release();
    return 1;
}

void TimelineCtrl::UpdateRecData()
{
    OnDrawMemory(TRUE);
    Redraw();
}

TimelineCtrl::RecData* TimelineCtrl::GetVideoRecData(const Guid& channel, std::uint64_t index) const
{
    const Channel* found = GetChannel(channel);
    return found ? found->GetVideoRecData(index) : nullptr;
}

TimelineCtrl::RecData* TimelineCtrl::GetAudioRecData(const Guid& channel, std::uint64_t index) const
{
    const Channel* found = GetChannel(channel);
    return found ? found->GetAudioRecData(index) : nullptr;
}

std::uint64_t TimelineCtrl::GetVideoRecDataCount(const Guid& channel) const
{
    const Channel* found = GetChannel(channel);
    return found ? found->GetVideoRecDataCount() : 0;
}

std::uint64_t TimelineCtrl::GetAudioRecDataCount(const Guid& channel) const
{
    const Channel* found = GetChannel(channel);
    return found ? found->GetAudioRecDataCount() : 0;
}

int TimelineCtrl::RemoveVideoRecData(const Guid& channel, std::uint64_t index)
{
    if (index >= GetVideoRecDataCount(channel))
        return 0;
    Redraw();
    return GetChannel(channel)->RemoveVideoRecData(index);
}

int TimelineCtrl::RemoveAudioRecData(const Guid& channel, std::uint64_t index)
{
    if (index >= GetAudioRecDataCount(channel))
        return 0;
    Redraw();
    return GetChannel(channel)->RemoveAudioRecData(index);
}

int TimelineCtrl::RemoveAllRecDatas(const Guid& channel)
{
    Channel* found = GetChannel(channel);
    if (!found)
        return 0;
    found->RemoveAllRecDatas();
    Redraw();
    return 1;
}

void TimelineCtrl::RemoveAllRecDatas()
{
    {
        const RedrawPause pause(m_hWnd);
        for (const auto& channel : m_state->channels.InOrder())
            channel->RemoveAllRecDatas();
        m_state->picture.Drop();
    }
    RedrawWithFrame();
}

int TimelineCtrl::GetFirstRecTime(const std::set<Guid>& channels, std::int64_t& time, Guid& owner,
                                  int audio) const
{
    std::int64_t bound = m_state->axis.day.Last();
    int found = 0;
    for (const Guid& id : channels) {
        const RecData* first = audio ? GetAudioRecData(id, 0) : GetVideoRecData(id, 0);
        if (!first || first->start >= bound)
            continue;
        time = bound = first->start;
        owner = id;
        found = 1;
    }
    return found;
}

int TimelineCtrl::GetLastRecTime(const std::set<Guid>& channels, std::int64_t& time, Guid& owner,
                                 int audio) const
{
    std::int64_t bound = m_state->axis.day.First();
    int found = 0;
    for (const Guid& id : channels) {
        // For an empty list the index wraps round, to one that is past the end too.
        const RecData* last = audio ? GetAudioRecData(id, GetAudioRecDataCount(id) - 1)
                                    : GetVideoRecData(id, GetVideoRecDataCount(id) - 1);
        if (!last || last->end < bound)
            continue;
        time = bound = last->end;
        owner = id;
        found = 1;
    }
    return found;
}

int TimelineCtrl::GetFirstRecTime(const Guid& channel, std::int64_t& time, Guid& owner, int audio) const
{
    return GetFirstRecTime(std::set{channel}, time, owner, audio);
}

int TimelineCtrl::GetLastRecTime(const Guid& channel, std::int64_t& time, Guid& owner, int audio) const
{
    return GetLastRecTime(std::set{channel}, time, owner, audio);
}

std::uint32_t TimelineCtrl::GetAudioType() const
{
    return m_state->audioType;
}

void TimelineCtrl::SetAudioType(std::uint32_t type)
{
    m_state->audioType = type;
}

int TimelineCtrl::IsAudioType(std::uint32_t type) const
{
    return type == m_state->audioType;
}

int TimelineCtrl::IsShowAudioRec() const
{
    return m_state->showAudio;
}

void TimelineCtrl::ShowAudioRec(int show)
{
    m_state->showAudio = show;
    UpdateRecData();
}

void TimelineCtrl::SetRecTypeColor(std::uint64_t colorNumber, std::uint32_t type)
{
    m_state->colorNumberOfType[type] = colorNumber;
}

int TimelineCtrl::GetRecTypeColor(std::uint32_t type, COLORREF& color) const
{
    const auto found = m_state->colorNumberOfType.find(type);
    return found != m_state->colorNumberOfType.end() && GetSkinResource() &&
           GetSkinResource()->GetColor(TimelineSkinSlots::RecordColor + found->second, color);
}

std::uint64_t TimelineCtrl::GetRecTypeColorCount() const
{
    return m_state->colorNumberOfType.size();
}

void TimelineCtrl::RemoveRecTypeColor(std::uint32_t type)
{
    m_state->colorNumberOfType.erase(type);
}

void TimelineCtrl::RemoveAllRecTypeColors()
{
    m_state->colorNumberOfType.clear();
}

}  // namespace Tarn::Mirel
