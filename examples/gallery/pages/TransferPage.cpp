// An image list, drag and drop through OLE, and printing.

#include "shell/Page.h"
#include "shell/Pose.h"

#include <algorithm>
#include <array>
#include <optional>

namespace Gallery {
namespace {

enum : std::uint32_t { PrintButton = 1, ClearButton, FirstDevice = 10, FirstSlot = 30 };

/// The places in the image list, in the order of IconFiles.
enum Icon : std::uint64_t { Camera, Microphone, Speaker, Bell, Recording, Offline };
constexpr std::array IconFiles{L"camera", L"microphone", L"speaker", L"bell", L"recording", L"offline"};
constexpr int IconSize = 56;
constexpr int OfflineAlpha = 130;

struct Device {
    const wchar_t* name;
    Icon icon;
    std::uint64_t overlay = ImageList::NoIndex;
};

constexpr std::array<Device, 8> Devices{{{L"Entrance", Camera, Recording},
                                         {L"Loading dock", Camera},
                                         {L"Car park", Camera, Recording},
                                         {L"Roof", Camera, Offline},
                                         {L"Reception", Microphone, Recording},
                                         {L"Gate intercom", Speaker},
                                         {L"Yard horn", Speaker, Offline},
                                         {L"Fire door", Bell}}};

constexpr std::size_t SlotCount = 6;
using Layout = std::array<const Device*, SlotCount>;

void DrawDevice(CDC& dc, ImageList& icons, const Device& device, CPoint corner)
{
    icons.DrawImage(dc, device.icon, &corner, device.overlay,
                    device.overlay == Offline ? OfflineAlpha : NoAlpha);
}

void WriteText(CDC& dc, const std::wstring& text, CRect rect, COLORREF color, UINT alignment)
{
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(color);
    DrawHelper::DrawTextW(dc, text, &rect, alignment | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
}

/// A host's own widget: it has a function paint it, and sends WidgetCmdPress for either mouse button.
class Tile : public Widget, public WidgetDrawEvent, public WidgetMouseEvent {
public:
    static constexpr std::uint64_t Type = 100;  ///< Any number that WidgetType does not use.

    Tile() : Widget(Type) {}

    using Widget::Bounds;
    std::function<void(CDC&, const CRect&)> paint;

private:
    void OnDraw(CDC& dc, const CRect&) override
    {
        const int state = dc.SaveDC();
        dc.SelectObject(GetDefaultFont());
        paint(dc, Bounds());
        dc.RestoreDC(state);
    }

    int OnMouseLeftDown(CPoint point) override
    {
        if (Bounds().PtInRect(point))
            SendCommand(WidgetCmdPress);
        return 1;
    }

    int OnMouseRightDown(CPoint point) override { return OnMouseLeftDown(point); }
    // A second press that follows the first quickly arrives as a double-click.
    int OnMouseLeftDoubleClick(CPoint point) override { return OnMouseLeftDown(point); }
    int OnMouseRightDoubleClick(CPoint point) override { return OnMouseLeftDown(point); }
};

/// The layout as a printed page. Every measure is a share of the page, so the preview uses the same code.
class Sheet : public Print::Observer {
public:
    Sheet(ImageList& icons, const Layout& layout) : m_icons(icons), m_layout(layout) {}

    static constexpr COLORREF Paper = RGB(255, 255, 255);

    void Draw(CDC& dc, CRect page) const
    {
        page.DeflateRect(page.Width() / 12, page.Width() / 16);
        CRect row(page.TopLeft(), CSize(page.Width(), page.Height() / static_cast<int>(SlotCount + 1)));
        Write(dc, L"Operator layout", row, TRUE);
        for (std::size_t slot = 0; slot < SlotCount; ++slot) {
            row.OffsetRect(0, row.Height());
            DrawHelper::DrawLine(dc, row.TopLeft(), {row.right, row.top}, Rule, row.Height() / 60);
            const Device* device = m_layout[slot];
            CRect icon(row.TopLeft(), CSize(row.Height(), row.Height()));
            icon.DeflateRect(row.Height() / 8, row.Height() / 8);
            if (device)
                DrawIcon(dc, *device, icon);
            const CRect text(row.left + row.Height() * 5 / 4, row.top, row.right, row.bottom);
            Write(dc, std::to_wstring(slot + 1) + L"   " + (device ? device->name : L"\u2013"), text, FALSE);
        }
    }

private:
    static constexpr COLORREF Ink = Palette::Card;
    static constexpr COLORREF Rule = RGB(205, 212, 216);

    int OnPrintBegin(Print*, CDC*, PrintJobInfo* info) override
    {
        info->pageEnd = 1;
        return 1;
    }
    void OnPageBegin(Print*, CDC*, PrintJobInfo*) override {}
    int OnPagePrint(Print*, CDC* dc, PrintJobInfo*) override
    {
        Draw(*dc, CRect(0, 0, dc->GetDeviceCaps(HORZRES), dc->GetDeviceCaps(VERTRES)));
        return 1;
    }
    void OnPageEnd(Print*, CDC*, PrintJobInfo*) override {}
    void OnPrintEnd(Print*, CDC*, PrintJobInfo*) override {}

    static void Write(CDC& dc, const std::wstring& text, const CRect& row, BOOL heading)
    {
        constexpr int PointsPerInch = 72;
        const int rowPoints = MulDiv(row.Height(), PointsPerInch, dc.GetDeviceCaps(LOGPIXELSY));
        CFont font;
        font.Attach(Print::CreateFontW(&dc, L"Arial", rowPoints / (heading ? 3 : 4) + 1, heading, FALSE));
        CFont* previous = dc.SelectObject(&font);
        WriteText(dc, text, row, Ink, DT_LEFT);
        dc.SelectObject(previous);
    }

    /// Skin images blend with what lies under them, which a printer cannot tell: they go through a bitmap.
    void DrawIcon(CDC& dc, const Device& device, const CRect& rect) const
    {
        BITMAPINFO format{};
        format.bmiHeader = {sizeof format.bmiHeader, IconSize, IconSize, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
        void* pixels = nullptr;
        CBitmap bitmap;
        bitmap.Attach(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &pixels, nullptr, 0));
        CDC memory;
        memory.CreateCompatibleDC(nullptr);
        CBitmap* previous = memory.SelectObject(&bitmap);
        memory.FillSolidRect(0, 0, IconSize, IconSize, Paper);
        DrawDevice(memory, m_icons, device, {0, 0});
        memory.SelectObject(previous);
        SetStretchBltMode(dc, HALFTONE);
        Print::DrawBitmap(&dc, rect, bitmap, IconSize, IconSize);
    }

    ImageList& m_icons;
    const Layout& m_layout;
};

/// The print dialog hands its results to the caller.
class PrinterChoice : public CPrintDialog {
public:
    PrinterChoice() : CPrintDialog(FALSE) {}
    ~PrinterChoice() override
    {
        DeleteDC(m_pd.hDC);
        GlobalFree(m_pd.hDevMode);
        GlobalFree(m_pd.hDevNames);
    }
};

class TransferPage : public Page, private DropTargetObserver {
public:
    void Pose() override
    {
        Posing::Drag(*this, TileAt(FirstDevice + 2).Bounds().CenterPoint(),
                     TileAt(FirstSlot + 1).Bounds().CenterPoint());
    }

protected:
    void Build() override
    {
        m_icons.Create(IconSize, IconSize);
        for (const wchar_t* file : IconFiles)
            m_icons.AddImage(new SkinStaticImage(SkinFile(std::wstring(L"transfer/") + file)));
        m_faces = NewSkin()
                      .Box(Raised, L"common/tile")
                      .Box(Sunken, L"common/field")
                      .Box(Lit, L"common/tile-latched");

        BuildDevices();
        BuildSlots();
        BuildPrinting();
        m_target.SetObserver(this);
        m_target.Register(this);
    }

    DECLARE_WIDGET_MAP()

private:
    enum TileFace : std::uint64_t { Raised, Sunken, Lit };

    void BuildDevices()
    {
        Card card = AddCard(L"Image list", {0, 0, 12, 4});
        AddNote(
            card.Row(20),
            L"Four icons and two overlays in one list. An offline device is drawn with a constant alpha.");
        std::uint64_t id = FirstDevice;
        for (const Device& device : Devices) {
            Add<Tile>(card.Column(Devices.size(), 112), id++, nullptr).paint =
                [this, &device](CDC& dc, const CRect& rect) { DrawTile(dc, rect, Raised, &device); };
        }
    }

    void BuildSlots()
    {
        Card card = AddCard(L"Drop target", {0, 4, 8, 8});
        AddNote(card.Row(20),
                L"Drag a device onto a slot, with either mouse button. Offline devices are refused.");
        for (std::size_t slot = 0; slot < SlotCount; ++slot) {
            Add<Tile>(card.Column(3, 140), FirstSlot + slot, nullptr).paint =
                [this, slot](CDC& dc, const CRect& rect) {
                    DrawTile(dc, rect, slot == m_litSlot ? Lit : Sunken, m_layout[slot]);
                };
        }
        card.NewRow();
        AddButton(card.Next(116), ClearButton, L"Clear slots", NewButtonSkin(Face::Normal, L"transfer/trash"),
                  ButtonStyleLeft);
    }

    void BuildPrinting()
    {
        Card card = AddCard(L"Printing", {8, 4, 4, 8});
        Add<Tile>(card.Row(316), GenerateWidgetId(), nullptr).paint = [this](CDC& dc, const CRect& rect) {
            constexpr CSize PaperSize{206, 292};
            m_faces->DrawImage(Sunken, dc, rect);
            const CRect paper(rect.CenterPoint() - CSize(PaperSize.cx / 2, PaperSize.cy / 2), PaperSize);
            dc.FillSolidRect(paper, Sheet::Paper);
            m_sheet.Draw(dc, paper);
        };
        card.NewRow();
        AddButton(card.Next(92), PrintButton, L"Print\u2026",
                  NewButtonSkin(Face::Primary, L"transfer/printer"), ButtonStyleLeft);
    }

    void DrawTile(CDC& dc, const CRect& rect, TileFace face, const Device* device)
    {
        constexpr int NameHeight = 24;
        m_faces->DrawImage(face, dc, rect);
        if (!device) {
            WriteText(dc, L"Drop a device here", rect, face == Lit ? Palette::AccentText : Palette::TextDim,
                      DT_CENTER);
            return;
        }
        const CPoint corner = rect.CenterPoint() - CSize(IconSize / 2, (IconSize + NameHeight) / 2);
        DrawDevice(dc, m_icons, *device, corner);
        const CRect name(CPoint(rect.left, corner.y + IconSize), CSize(rect.Width(), NameHeight));
        WriteText(dc, device->name, name, device->overlay == Offline ? Palette::TextDim : Palette::Text,
                  DT_CENTER);
    }

    Tile& TileAt(std::uint64_t id) { return static_cast<Tile&>(*GetWidget(id)); }

    void OnDevicePressed(std::uint32_t id)
    {
        const auto index = static_cast<BYTE>(id - FirstDevice);
        DragSource source;
        source.SetData(m_format, &index, sizeof index);
        const LifeWatch self(*this);
        if (source.StartDrag(DROPEFFECT_COPY) == DROPEFFECT_NONE && self)
            Report(L"StartDrag: ", Devices[index].name, L" was not dropped");
    }

    /// Null unless the drag carries a device that is online. The bytes may come from any program.
    const Device* DraggedDevice()
    {
        BYTE* data = nullptr;
        std::uint64_t length = 0;
        if (!m_target.GetDragData(m_format, data, length))
            return nullptr;
        const std::unique_ptr<BYTE[]> bytes(data);
        return bytes[0] < Devices.size() && Devices[bytes[0]].overlay != Offline ? &Devices[bytes[0]]
                                                                                 : nullptr;
    }

    std::optional<std::size_t> SlotAt(CPoint point)
    {
        for (std::size_t slot = 0; slot < SlotCount; ++slot) {
            if (TileAt(FirstSlot + slot).Bounds().PtInRect(point))
                return slot;
        }
        return std::nullopt;
    }

    void Light(std::optional<std::size_t> slot)
    {
        if (std::exchange(m_litSlot, slot) != slot)
            Invalidate();
    }

    DROPEFFECT OnDragEnter(DropTarget* target, CWnd* window, DWORD keyState, CPoint point) override
    {
        return OnDragOver(target, window, keyState, point);
    }

    DROPEFFECT OnDragOver(DropTarget*, CWnd*, DWORD, CPoint point) override
    {
        Light(DraggedDevice() ? SlotAt(point) : std::nullopt);
        return m_litSlot ? DROPEFFECT_COPY : DROPEFFECT_NONE;
    }

    DROPEFFECT OnDragScroll(DropTarget*, CWnd*, DWORD, CPoint) override { return DROPEFFECT_NONE; }

    void OnDragLeave(DropTarget*, CWnd*) override { Light(std::nullopt); }

    BOOL OnDrop(DropTarget* target, CWnd*, DROPEFFECT, CPoint point) override
    {
        Light(std::nullopt);
        const Device* device = DraggedDevice();
        const auto slot = SlotAt(point);
        if (!device || !slot)
            return FALSE;
        m_layout[*slot] = device;
        Report(L"OnDrop: ", device->name, L" on slot ", *slot + 1,
               target->IsRightDrag() ? L", with the right button" : L"");
        return TRUE;
    }

    void OnClear()
    {
        m_layout = {};
        Invalidate();
        Report(L"WidgetCmdClick: the slots are empty");
    }

    void OnPrint()
    {
        if (!PrinterChoice().GetDefaults()) {
            Report(L"There is no printer on this computer");
            return;
        }
        const LifeWatch self(*this);
        PrinterChoice printer;
        if (printer.DoModal() != IDOK || !self)
            return;
        Print print;
        print.SetObserver(&m_sheet);
        print.SetDocName(L"Operator layout");
        Report(print.DoPrint(&printer) ? L"DoPrint: sent to " : L"DoPrint: refused by ",
               printer.GetDeviceName().GetString());
    }

    const WORD m_format = static_cast<WORD>(DragSource::RegisterClipFormat(L"Mirel gallery device"));
    ImageList m_icons;
    SkinResource* m_faces = nullptr;
    Layout m_layout{&Devices[0], nullptr, &Devices[4], &Devices[7]};
    std::optional<std::size_t> m_litSlot;
    Sheet m_sheet{m_icons, m_layout};
    DropTarget m_target;
};

BEGIN_WIDGET_MAP(TransferPage, Page)
    ON_WIDGET_COMMAND_RANGE(WidgetCmdPress, FirstDevice, FirstDevice + Devices.size() - 1, OnDevicePressed)
    ON_WIDGET_COMMAND(WidgetCmdClick, ClearButton, OnClear)
    ON_WIDGET_COMMAND(WidgetCmdClick, PrintButton, OnPrint)
END_WIDGET_MAP()

const PageEntry<TransferPage> entry(110, L"transfer", L"Drag, drop and print",
                                    L"Icons from an image list, dragged through OLE and sent to a printer.");

}  // namespace
}  // namespace Gallery
