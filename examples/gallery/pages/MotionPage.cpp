/*
 * Builds a page for choosing, block by block, which parts of a picture are watched for motion. The
 * editor control holds the state of both zones: grid, sensitivity and watched blocks. Apart from
 * the flag for the motion test, the page keeps no copy, so the handlers change the editor and then
 * mostly call ShowZone, which reads it back into the buttons, the bounds and the test marks. The
 * scene is a still picture, and the motion in it is a fixed list of rectangles compared with the
 * watched blocks.
 */
#include "shell/Page.h"
#include "shell/Pose.h"

#include <array>

namespace Gallery {
namespace {

using Slots = MotionSetSkinSlots;

// Ids in a group are consecutive, so an id less the first of its group is an index, as in OnZone
// and OnGrid. The Last values must keep step with the lengths of Zones, Grids and the list of
// levels. SelectAll and ClearAll must stay neighbours, because the widget map catches them as a
// range.
enum : std::uint32_t {
    Editor = 1,
    FirstZone,
    LastZone = FirstZone + 1,
    FirstSensitivity,
    LastSensitivity = FirstSensitivity + 2,
    FirstGrid,
    LastGrid = FirstGrid + 2,
    SelectAll,
    ClearAll,
    OneRectangle,
    ShowMotion,
};

constexpr int NoteHeight = 16;

// The zones and what moves in the scene are given in the pixels of the camera.
const CSize CameraSize(1280, 960);
// The first lies wholly inside the Entrance zone and the second inside the Car park, so each zone
// has something to show in the test.
const std::array MovingThings{CRect(470, 470, 550, 630), CRect(810, 580, 1100, 700)};

// The sensitivity counts from 0 and matches the order of the buttons: 0 is Low, 1 Medium and 2
// High.
struct ZoneSetup {
    const wchar_t* name;
    CRect area;
    int sensitivity;
};

const std::array Zones{ZoneSetup{L"Entrance", {400, 320, 640, 680}, 2},
                       ZoneSetup{L"Car park", {760, 440, 1280, 760}, 1}};

// Each has twice the columns and rows of the one before, so that a selection carries over.
const std::array Grids{CSize(8, 6), CSize(16, 12), CSize(32, 24)};

using Masks = std::array<std::uint64_t, MotionSetCtrl::MaxMaskCount>;

class MotionPage : public Page {
public:
    void Pose() override
    {
        // This toggles, so it turns the marks on only when they were off, as they are on a new
        // page.
        OnShowMotion();
        Posing::Drag(*m_editor, {30, 195}, {170, 285});
    }

protected:
    void Build() override
    {
        AddEditor(AddCard(L"Camera 4: depot", {0, 0, 9, 12}));
        AddZoneButtons(AddCard(L"Zone", {9, 0, 3, 4}));
        AddBlockButtons(AddCard(L"Blocks", {9, 4, 3, 5}));
        AddTest(AddCard(L"Test", {9, 9, 3, 3}));
        // Comes last, because it needs the editor, the bounds label and all the latching buttons.
        ShowZone();
    }

    DECLARE_MESSAGE_MAP()
    DECLARE_WIDGET_MAP()

private:
    void AddEditor(Card card)
    {
        AddNote(card.Row(NoteHeight),
                L"Drag with the left button to watch blocks, and with the right button to "
                L"ignore them.");
        Skin skin = NewSkin();
        skin.Color(Slots::GridColor, Palette::LineStrong)
            .Color(Slots::SelectedColor, Palette::AccentBright)
            .Color(Slots::SelectPreviewColor, Palette::AccentText)
            .Color(Slots::ClearPreviewColor, Palette::Red)
            .Color(Slots::TestColor, Palette::Amber);
        m_editor = &AddWindow<MotionSetCtrl>(card.Rest(), Editor, skin);
        // The editor takes over the bitmap, so the page does not delete it.
        m_editor->SetBackgroundImage(Snapshot());

        m_editor->SetZoneCount(Zones.size());
        for (int zone = 0; const ZoneSetup& setup : Zones) {
            // Both zones start on the finest grid, where a block is 1280 / 32 = 40 by 960 / 24 =
            // 40 pixels. The edges of both areas are multiples of 40, so they fall on block
            // borders.
            m_editor->SetBlockCount(zone, Grids.back().cx, Grids.back().cy);
            // Gives the size that the rectangle on the next line is measured in, so it is set
            // first.
            m_editor->SetWindowMaxSize(zone, CameraSize);
            m_editor->SetWindowRect(zone, setup.area);
            // The zone number moves on here, so this must stay the last call in the loop that uses
            // it.
            m_editor->SetZoneSens(zone++, setup.sensitivity);
        }
    }

    /// A picture from the camera, for the editor to own.
    HBITMAP Snapshot()
    {
        constexpr std::uint64_t SceneSlot = 0;
        SkinResource* scene = NewSkin().Image(SceneSlot, L"motion/scene");
        const CRect rect(0, 0, scene->GetImageWidth(SceneSlot), scene->GetImageHeight(SceneSlot));
        CClientDC screen(this);
        CBitmap picture;
        // Made to match the screen and not the memory context, which starts with a monochrome
        // bitmap and would yield a picture without colours.
        picture.CreateCompatibleBitmap(&screen, rect.Width(), rect.Height());
        CDC memory;
        memory.CreateCompatibleDC(&screen);
        CBitmap* previous = memory.SelectObject(&picture);
        scene->DrawImage(SceneSlot, memory, rect);
        // The old bitmap is put back before the context goes away, so the picture is no longer
        // selected when it is handed on.
        memory.SelectObject(previous);
        // Detach keeps the CBitmap destructor from deleting the picture that the caller receives.
        return static_cast<HBITMAP>(picture.Detach());
    }

    void AddZoneButtons(Card card)
    {
        for (std::uint32_t id = FirstZone; const ZoneSetup& setup : Zones)
            AddButton(card.Column(Zones.size()), id++, setup.name);
        AddNote(card.Row(NoteHeight), L"Sensitivity");
        // The order of the names sets the level: the id's offset is passed to the editor as the
        // sensitivity.
        for (std::uint32_t id = FirstSensitivity; const wchar_t* level : {L"Low", L"Medium", L"High"})
            AddButton(card.Column(3), id++, level);
        // Stays empty until ShowZone writes the bounds.
        m_bounds = &AddNote(card.Row(NoteHeight), {});
    }

    void AddBlockButtons(Card card)
    {
        for (std::uint32_t id = FirstGrid; const CSize grid : Grids) {
            AddButton(card.Column(Grids.size()), id++,
                      std::to_wstring(grid.cx) + L" × " + std::to_wstring(grid.cy));
        }
        AddButton(card.Column(2), SelectAll, L"Watch all");
        AddButton(card.Column(2), ClearAll, L"Ignore all");
        AddButton(card.Row(), OneRectangle, L"One rectangle only");
        AddNote(card.Rest(),
                L"A finer grid keeps the zone. A coarser one keeps the blocks that were watched as "
                L"a whole.");
    }

    void AddTest(Card card)
    {
        AddButton(card.Row(), ShowMotion, L"Show motion");
        AddNote(card.Rest(), L"Marks in amber the watched blocks in which something moves.");
    }

    /// Brings the buttons, the bounds and the test marks into line with the current zone.
    void ShowZone()
    {
        const int zone = m_editor->GetCurZone();
        int columns = 0;
        int rows = 0;
        m_editor->GetBlockCount(zone, columns, rows);
        const CSize grid(columns, rows);
        LatchOnly(FirstZone + zone, FirstZone, LastZone);
        LatchOnly(FirstSensitivity + m_editor->GetZoneSens(zone), FirstSensitivity, LastSensitivity);
        // The grid's place in the table picks the button: 16 by 12 is at index 1. The search
        // succeeds as long as block counts are taken from Grids, as they are on this page; a grid
        // outside it would give an id past LastGrid.
        LatchOnly(FirstGrid + (std::ranges::find(Grids, grid) - Grids.begin()), FirstGrid, LastGrid);

        std::wostringstream bounds;
        // A false result is taken to mean that the zone has no watched block, and so no bounds.
        if (CRect rect; m_editor->GetWindowRect(zone, rect))
            bounds << rect.Width() << L" × " << rect.Height() << L" pixels at " << rect.left << L", "
                   << rect.top;
        else
            bounds << L"Nothing is watched.";
        m_bounds->SetText(bounds.str());
        MarkMotion(zone, grid);
    }

    void MarkMotion(int zone, CSize grid)
    {
        // One number per row, one bit per column. With the test off the masks stay zero, and
        // sending them below wipes earlier marks.
        Masks marks{};
        if (m_showsMotion)
            m_editor->GetBlock(zone, marks.data(), marks.size());
        // Needs a grid without a zero count. On 8 by 6 a block is 160 by 160 pixels.
        const CSize block(CameraSize.cx / grid.cx, CameraSize.cy / grid.cy);
        for (int row = 0; row < grid.cy; ++row) {
            for (int column = 0; column < grid.cx; ++column) {
                if (!MovesIn({CPoint(column * block.cx, row * block.cy), block}))
                    marks[row] &= ~(std::uint64_t{1} << column);
            }
        }
        m_editor->SetTestBlock(zone, marks.data(), marks.size());
    }

    static bool MovesIn(const CRect& area)
    {
        // Rectangles that merely touch have an empty intersection and do not count. On the 8 by 6
        // grid the first thing reaches columns 2 and 3 in rows 2 and 3.
        return std::ranges::any_of(MovingThings,
                                   [&](const CRect& thing) { return !(thing & area).IsRectEmpty(); });
    }

    void OnBlockChange(NMHDR* header, LRESULT*)
    {
        // Dragging changes the bounds and which blocks can be marked, so the page is refreshed
        // before the report.
        ShowZone();
        Report(L"MotionSetNotifyBlockChange: blocks ",
               reinterpret_cast<MotionSetBlockNotify*>(header)->selected ? L"selected" : L"cleared", L" in ",
               Zones[m_editor->GetCurZone()].name);
    }

    /// With one rectangle only, a right click clears the zone without a notification, and then comes here.
    void OnContextMenu(CWnd*, CPoint) { ShowZone(); }

    void OnZone(std::uint32_t id)
    {
        m_editor->SetCurZone(static_cast<int>(id - FirstZone));
        ShowZone();
    }

    void OnSensitivity(std::uint32_t id)
    {
        m_editor->SetZoneSens(m_editor->GetCurZone(), static_cast<int>(id - FirstSensitivity));
        ShowZone();
    }

    void OnGrid(std::uint32_t id)
    {
        const CSize grid = Grids[id - FirstGrid];
        // Applies to the current zone only; the other zone keeps its own grid, which ShowZone
        // latches when it is chosen.
        m_editor->SetBlockCount(m_editor->GetCurZone(), grid.cx, grid.cy);
        ShowZone();
    }

    void OnAll(std::uint32_t id)
    {
        // The map sends only two ids here, so anything else is ClearAll.
        if (id == SelectAll)
            m_editor->SetAll(m_editor->GetCurZone());
        else
            m_editor->Reset(m_editor->GetCurZone());
        ShowZone();
    }

    // The latch has the opposite sense of the setting: pressed means that multiple selection is
    // off.
    void OnOneRectangle() { m_editor->SetMultiSelection(!ToggleLatch(OneRectangle)); }

    void OnShowMotion()
    {
        m_showsMotion = ToggleLatch(ShowMotion);
        ShowZone();
    }

    // Both pointers are set during Build, and the handlers use them without a check.
    MotionSetCtrl* m_editor = nullptr;
    LabelWidget* m_bounds = nullptr;
    bool m_showsMotion = false;
};

BEGIN_MESSAGE_MAP(MotionPage, Page)
    ON_WM_CONTEXTMENU()
    ON_NOTIFY(MotionSetNotifyBlockChange, Editor, &MotionPage::OnBlockChange)
END_MESSAGE_MAP()

BEGIN_WIDGET_MAP(MotionPage, Page)
    ON_WIDGET_COMMAND_RANGE(WidgetCmdClick, FirstZone, LastZone, OnZone)
    ON_WIDGET_COMMAND_RANGE(WidgetCmdClick, FirstSensitivity, LastSensitivity, OnSensitivity)
    ON_WIDGET_COMMAND_RANGE(WidgetCmdClick, FirstGrid, LastGrid, OnGrid)
    ON_WIDGET_COMMAND_RANGE(WidgetCmdClick, SelectAll, ClearAll, OnAll)
    ON_WIDGET_COMMAND(WidgetCmdClick, OneRectangle, OnOneRectangle)
    ON_WIDGET_COMMAND(WidgetCmdClick, ShowMotion, OnShowMotion)
END_WIDGET_MAP()

const PageEntry<MotionPage> entry(90, L"motion", L"Motion zones",
                                  L"Which parts of a camera's picture to watch, block by block.");

}  // namespace
}  // namespace Gallery
