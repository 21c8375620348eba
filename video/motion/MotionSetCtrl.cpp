// The zones, as the host reads and changes them.

#include <mirel/MotionSetCtrl.h>

#include <array>
#include <utility>

namespace Tarn::Mirel {
namespace {

bool AreRows(BYTE** rows, int rowCount)
{
    return rows && std::all_of(rows, rows + std::max(rowCount, 0), [](const BYTE* row) { return row; });
}

bool AreMasks(const std::uint64_t* masks, int n)
{
    return masks && n >= 1 && n <= MotionSetCtrl::MaxMaskCount;
}

// Row masks, spelled out as rows of bytes.
class ByteSquare {
public:
    explicit ByteSquare(int n) : m_n(n)
    {
        for (int row = 0; row < n; ++row)
            m_rows[row] = m_bytes[row].data();
    }

    BYTE** Rows() { return m_rows.data(); }

    void Unpack(const std::uint64_t* masks)
    {
        for (int row = 0; row < m_n; ++row) {
            for (int column = 0; column < m_n; ++column)
                m_bytes[row][column] = masks[row] >> column & 1;
        }
    }

    void Pack(std::uint64_t* masks) const
    {
        for (int row = 0; row < m_n; ++row) {
            masks[row] = 0;
            for (int column = 0; column < m_n; ++column)
                masks[row] |= std::uint64_t{m_bytes[row][column] != 0} << column;
        }
    }

private:
    static constexpr int Side = MotionSetCtrl::MaxMaskCount;

    int m_n;
    std::array<std::array<BYTE, Side>, Side> m_bytes{};
    std::array<BYTE*, Side> m_rows{};
};

template <class Zone, class Value>
int Store(Zone* zone, Value Zone::*field, const Value& value)
{
    if (zone)
        zone->*field = value;
    return zone != nullptr;
}

}  // namespace

const MotionSetCtrl::Zone* MotionSetCtrl::GetZone(int zone) const
{
    return zone >= 0 && zone < GetZoneCount() ? &m_zones[zone] : nullptr;
}

MotionSetCtrl::Zone* MotionSetCtrl::GetZone(int zone)
{
    return const_cast<Zone*>(std::as_const(*this).GetZone(zone));
}

void MotionSetCtrl::RemoveAll()
{
    m_zones.clear();
    ReleaseMouse();
}

int MotionSetCtrl::SetZoneCount(int count)
{
    if (count <= 0)
        return 0;
    m_zones = std::vector<Zone>(count);
    Redraw();
    ReleaseMouse();
    return 1;
}

int MotionSetCtrl::SetCurZone(int zone)
{
    if (!GetZone(zone))
        return 0;
    const bool changes = zone != m_curZone;
    if (changes)
        ForgetDrag();  // While the zone with the previews is still the current one.
    m_curZone = zone;
    RecalcLayout(CurrentZone);
    Redraw();
    if (changes)
        ReleaseMouse();
    return 1;
}

int MotionSetCtrl::SetZoneSens(int zone, int sens)
{
    return Store(GetZone(zone), &Zone::sensitivity, sens);
}

int MotionSetCtrl::GetZoneSens(int zone) const
{
    const Zone* found = GetZone(zone);
    return found ? found->sensitivity : 0;
}

int MotionSetCtrl::SetZoneData(int zone, std::uint64_t data)
{
    return Store(GetZone(zone), &Zone::data, data);
}

std::uint64_t MotionSetCtrl::GetZoneData(int zone) const
{
    const Zone* found = GetZone(zone);
    return found ? found->data : 0;
}

int MotionSetCtrl::SetBlockCount(int zone, int columns, int rows)
{
    Zone* found = GetZone(zone);
    if (!found)
        return 0;
    if (columns == found->Columns() && rows == found->Rows())
        return 1;
    if (!found->Resize(columns, rows))
        return 0;
    RecalcLayout(zone);
    RedrawIfCurrent(zone);
    if (zone == m_curZone)
        ReleaseMouse();
    return 1;
}

int MotionSetCtrl::GetBlockCount(int zone, int& columns) const
{
    int rows = 0;
    return GetBlockCount(zone, columns, rows);
}

int MotionSetCtrl::GetBlockCount(int zone, int& columns, int& rows) const
{
    const Zone* found = GetZone(zone);
    if (!found)
        return 0;
    columns = found->Columns();
    rows = found->Rows();
    return 1;
}

void MotionSetCtrl::RecalcLayout(int zone)
{
    if (Zone* found = GetZone(zone == CurrentZone ? m_curZone : zone))
        found->LayOut(ClientRect().Size());
}

void MotionSetCtrl::RedrawIfCurrent(int zone)
{
    if (zone == m_curZone)
        Redraw();
}

int MotionSetCtrl::SetBlock(int zone, BYTE** rows, int columns, int rowCount)
{
    return WriteBytes(zone, &ZoneBlock::selected, rows, columns, rowCount);
}

int MotionSetCtrl::GetBlock(int zone, BYTE** rows, int columns, int rowCount) const
{
    return ReadBytes(zone, &ZoneBlock::selected, rows, columns, rowCount);
}

int MotionSetCtrl::SetBlock(int zone, const std::uint64_t* masks, int n)
{
    return WriteMasks(zone, &ZoneBlock::selected, masks, n);
}

int MotionSetCtrl::GetBlock(int zone, std::uint64_t* masks, int n) const
{
    return ReadMasks(zone, &ZoneBlock::selected, masks, n);
}

void MotionSetCtrl::SetTestBlock(int zone, BYTE** rows, int columns, int rowCount)
{
    WriteBytes(zone, &ZoneBlock::test, rows, columns, rowCount);
}

void MotionSetCtrl::GetTestBlock(int zone, BYTE** rows, int columns, int rowCount) const
{
    ReadBytes(zone, &ZoneBlock::test, rows, columns, rowCount);
}

void MotionSetCtrl::SetTestBlock(int zone, const std::uint64_t* masks, int n)
{
    WriteMasks(zone, &ZoneBlock::test, masks, n);
}

void MotionSetCtrl::GetTestBlock(int zone, std::uint64_t* masks, int n) const
{
    ReadMasks(zone, &ZoneBlock::test, masks, n);
}

int MotionSetCtrl::WriteBytes(int zone, ZoneGrid::Mark mark, BYTE** rows, int columns, int rowCount)
{
    Zone* found = GetZone(zone);
    if (!found || !AreRows(rows, rowCount))
        return 0;
    found->Write(mark, rows, columns, rowCount);
    RedrawIfCurrent(zone);
    return 1;
}

int MotionSetCtrl::ReadBytes(int zone, ZoneGrid::Mark mark, BYTE** rows, int columns, int rowCount) const
{
    const Zone* found = GetZone(zone);
    return found && AreRows(rows, rowCount) && found->Read(mark, rows, columns, rowCount);
}

int MotionSetCtrl::WriteMasks(int zone, ZoneGrid::Mark mark, const std::uint64_t* masks, int n)
{
    if (!AreMasks(masks, n))
        return 0;
    ByteSquare square(n);
    square.Unpack(masks);
    return WriteBytes(zone, mark, square.Rows(), n, n);
}

int MotionSetCtrl::ReadMasks(int zone, ZoneGrid::Mark mark, std::uint64_t* masks, int n) const
{
    if (!GetZone(zone) || !AreMasks(masks, n))
        return 0;
    ByteSquare square(n);
    const int any = ReadBytes(zone, mark, square.Rows(), n, n);
    square.Pack(masks);
    return any;
}

void MotionSetCtrl::SetBlock(CPoint from, CPoint to, int value, DragState state)
{
    ZoneGrid::Mark mark = &ZoneBlock::selected;
    if (state == DragSelect)
        mark = &ZoneBlock::selectPreview;
    else if (state == DragClear)
        mark = &ZoneBlock::clearPreview;
    if (Zone* zone = GetZone(m_curZone))
        zone->Fill(mark, value, from, to);
}

void MotionSetCtrl::Reset(int zone)
{
    SelectEvery(zone, 0);
}

void MotionSetCtrl::SetAll(int zone)
{
    SelectEvery(zone, 1);
}

void MotionSetCtrl::SelectEvery(int zone, int selected)
{
    if (Zone* found = GetZone(zone)) {
        found->Fill(&ZoneBlock::selected, selected);
        RedrawIfCurrent(zone);
    }
}

int MotionSetCtrl::SetWindowMaxSize(int zone, const CSize& size)
{
    return Store(GetZone(zone), &Zone::windowMaxSize, size);
}

int MotionSetCtrl::GetWindowMaxSize(int zone, CSize& size) const
{
    const Zone* found = GetZone(zone);
    if (found)
        size = found->windowMaxSize;
    return found != nullptr;
}

int MotionSetCtrl::SetWindowRect(int zone, const CRect& rect)
{
    Zone* found = GetZone(zone);
    if (found)
        found->SelectRect(rect, found->windowMaxSize, ClientRect().Size());
    return found != nullptr;
}

int MotionSetCtrl::GetWindowRect(int zone, CRect& rect) const
{
    const Zone* found = GetZone(zone);
    if (!found)
        return 0;
    const std::optional<CRect> bounds = found->SelectionBounds(found->windowMaxSize, ClientRect().Size());
    rect = bounds.value_or(rect);
    return bounds.has_value();
}

void MotionSetCtrl::SetBackgroundImage(HBITMAP bitmap)
{
    m_background.Detach();
    m_background.Attach(bitmap);
    Redraw();
}

void MotionSetCtrl::RemoveBackgroundImage()
{
    m_background.DeleteObject();
    Redraw();
}

}  // namespace Tarn::Mirel
