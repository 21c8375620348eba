/*
 * Fills the panes with system controls: a tree of cameras, a list of events, two combo boxes and a
 * text field. PaneContent::Open creates the panel, adds the background, lets the derived class
 * make its controls in Fill, and only then installs the real reporter. Later size messages reach
 * the derived class as Arrange, with the rectangle inside the borders. Notifications from the
 * controls come back to the panel, which turns them into a line of text for the reporter or
 * answers with colours.
 */
#include "pages/panes/Contents.h"

namespace Gallery {
namespace {

// These ids are not passed anywhere: AddSystemControl numbers controls from 1 in the order in
// which Fill adds them, and that order must match.
enum : UINT { FirstControl = 1, SecondControl };
// The values are indexes into the image lists, so they must follow the order of the names in
// LoadIcons. The combo box loads just the first three pictures, which keeps Motion, Warning and
// Visitor valid there too.
enum Picture : int { Motion, Warning, Visitor, Folder, Camera };

constexpr int RowHeight = 22;
constexpr int Inset = 6;

void LoadPictures(CImageList& list, const std::wstring& prefix, COLORREF background,
                  std::initializer_list<const wchar_t*> names)
{
    ImageList pictures;
    for (const wchar_t* name : names) {
        auto picture = std::make_unique<SkinStaticImage>(SkinFile(prefix + name));
        // The first picture sets the size of the whole list, so the names should belong to
        // pictures of one size.
        if (pictures.GetImageCount() == 0)
            pictures.Create(picture->GetImageWidth(), picture->GetImageHeight());
        pictures.AddImage(picture.release());
    }
    pictures.GetMFCImageList(list, background);
}

void LoadIcons(CImageList& list)
{
    LoadPictures(list, L"panes/item-", Palette::Field,
                 {L"motion", L"warning", L"user", L"folder", L"camera"});
}

/// Makes a combo box window as high as its face and a list that shows every item. The system takes what lies
/// below the face as the room of the list, and scrolls what does not fit into it.
void MakeRoomForList(HWND combo)
{
    CRect face;
    ::GetWindowRect(combo, &face);
    // For a face 23 high, three items of 17 and an edge of 2, the window becomes 23 + 3 * 17 + 2 *
    // 2 = 78 high.
    const auto items = static_cast<int>(::SendMessageW(combo, CB_GETCOUNT, 0, 0));
    const auto item = static_cast<int>(::SendMessageW(combo, CB_GETITEMHEIGHT, 0, 0));
    const int height = face.Height() + items * item + 2 * ::GetSystemMetrics(SM_CYEDGE);
    ::SetWindowPos(combo, nullptr, 0, 0, face.Width(), height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

/// Gives the selected items of a tree or a list the gallery's colours.
template <class Draw>
LRESULT ColorSelection(Draw& draw, bool selected)
{
    // Without this answer the control sends no notification for the single items, and the next
    // branch would not be reached.
    if (draw.nmcd.dwDrawStage == CDDS_PREPAINT)
        return CDRF_NOTIFYITEMDRAW;
    if (draw.nmcd.dwDrawStage == CDDS_ITEMPREPAINT) {
        // With these bits set the control would draw the item in the system's highlight colours
        // and ignore the two set below. The caller has to find out whether the item is selected
        // before they are cleared.
        draw.nmcd.uItemState &= ~(CDIS_SELECTED | CDIS_FOCUS);
        draw.clrText = selected ? Palette::AccentText : Palette::Text;
        draw.clrTextBk = selected ? Palette::AccentDeep : Palette::Field;
    }
    return CDRF_DODEFAULT;
}

}  // namespace

BEGIN_MESSAGE_MAP(PaneContent, Panel)
    ON_WM_SIZE()
END_MESSAGE_MAP()

void PaneContent::Open(const MultiPaneGetPaneWndNotify& request, UINT id, SkinResource* background,
                       Page::Reporter reporter)
{
    // A pane that is not expanded gets a hidden window.
    const DWORD visible = request.state == MultiPaneCtrl::PaneExpanded ? WS_VISIBLE : 0;
    // Filling a control can select items, which sends the same notifications as a user does. They
    // end in this empty reporter; a std::function without a target would throw instead.
    m_report = [](const std::wstring&) {};
    SetColorTone(Palette::Card, Palette::Card);
    Create(WS_CHILD | WS_CLIPCHILDREN | visible, id, request.parent, request.rect);
    m_background = MakeWidget<LabelWidget>(GenerateWidgetId(), CRect(), background).release();
    AddWidget(m_background);
    Fill();
    m_report = std::move(reporter);
}

void PaneContent::OnSize(UINT type, int cx, int cy)
{
    Panel::OnSize(type, cx, cy);
    // Create can send a size message before Open has added the background. Arrange must not run
    // then, because the controls it moves are made later still, in Fill.
    if (!m_background)
        return;
    m_background->SetWidgetRect(CRect(0, -1, cx, cy));  // The title bar takes the place of its top edge.
    Arrange(CRect(Inset, Inset, cx - Inset, cy - Inset));
}

BEGIN_MESSAGE_MAP(CameraContent, PaneContent)
    ON_NOTIFY(TVN_SELCHANGED, FirstControl, &CameraContent::OnSelect)
    ON_NOTIFY(NM_CUSTOMDRAW, FirstControl, &CameraContent::OnCustomDraw)
END_MESSAGE_MAP()

void CameraContent::Fill()
{
    m_tree =
        &AddSystemControl<TreeCtrl>(TVS_HASBUTTONS | TVS_LINESATROOT | TVS_SHOWSELALWAYS | TVS_NOTOOLTIPS);
    m_tree->EnableParentCustomDraw(TRUE);
    m_tree->SetBkColor(Palette::Field);
    m_tree->SetTextColor(Palette::Text);
    m_tree->SetItemHeight(RowHeight);
    LoadIcons(m_icons);
    m_tree->SetImageList(&m_icons, TVSIL_NORMAL);

    // The tree makes pictures of check boxes, which are its host's to destroy. State 0 has no picture.
    m_tree->ModifyStyle(0, TVS_CHECKBOXES);
    // The state number is the index: 1 is unchecked and 2 is checked. The first picture only fills
    // index 0. The style has to be set before, as it makes the tree create the list that is
    // replaced and destroyed here.
    LoadPictures(m_checks, L"panes/item-", Palette::Field, {L"unchecked", L"unchecked", L"checked"});
    ::ImageList_Destroy(TreeView_SetImageList(m_tree->m_hWnd, m_checks.GetSafeHandle(), TVSIL_STATE));

    const auto addSite = [&](const wchar_t* name, std::initializer_list<const wchar_t*> cameras) {
        const HTREEITEM site = m_tree->InsertItem(name, Folder, Folder);
        for (const wchar_t* camera : cameras)
            m_tree->InsertItem(camera, Camera, Camera, site);
        return site;
    };
    const HTREEITEM office = addSite(L"Head office", {L"Entrance", L"Lobby"});
    const HTREEITEM warehouse = addSite(L"Warehouse", {L"Loading dock", L"Cold store", L"Yard"});
    m_tree->ExpandAll(TVI_ROOT);
    // Checks can be set only after the style and the items are there. The site and its cameras are
    // checked separately, as the tree does not pass a check on to children.
    m_tree->SetCheck(office);
    m_tree->SetCheckChildAllItems(office, TRUE);
    // Selects the first camera of the warehouse, "Loading dock". The notification this causes is
    // not reported, since Fill runs with the empty reporter.
    m_tree->SelectItem(m_tree->GetChildItem(warehouse));
}

void CameraContent::OnSelect(NMHDR*, LRESULT*)
{
    m_report(std::wstring(L"TVN_SELCHANGED: ") + m_tree->GetItemText(m_tree->GetSelectedItem()).GetString());
}

void CameraContent::OnCustomDraw(NMHDR* header, LRESULT* result)
{
    // The notification header is the first member of the larger structure, which makes the cast
    // valid. The selected bit is read as an argument, before ColorSelection clears it.
    auto& draw = *reinterpret_cast<NMTVCUSTOMDRAW*>(header);
    *result = ColorSelection(draw, (draw.nmcd.uItemState & CDIS_SELECTED) != 0);
}

BEGIN_MESSAGE_MAP(EventContent, PaneContent)
    ON_NOTIFY(LVN_ITEMCHANGED, FirstControl, &EventContent::OnItemChanged)
    ON_NOTIFY(NM_CUSTOMDRAW, FirstControl, &EventContent::OnCustomDraw)
END_MESSAGE_MAP()

void EventContent::Fill()
{
    // LVS_SHAREIMAGELISTS keeps the list from destroying its image list, which belongs to m_icons.
    m_list =
        &AddSystemControl<ListCtrl>(LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SINGLESEL | LVS_SHAREIMAGELISTS);
    m_list->SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
    m_list->SetBkColor(Palette::Field);
    m_list->SetTextBkColor(Palette::Field);
    m_list->SetTextColor(Palette::Text);
    LoadIcons(m_icons);
    m_list->SetImageList(&m_icons, LVSIL_SMALL);
    m_list->InsertColumn(0, L"Event");
    m_list->InsertColumn(1, L"Time", LVCFMT_RIGHT);

    // Inserting at the item count appends a row, and the index that comes back is used to fill its
    // second column. The first element spells out std::tuple so that the type of the braced list
    // can be deduced.
    for (const auto& [picture, text, time] : {std::tuple{Motion, L"Motion in the yard", L"14:32"},
                                              {Visitor, L"Visitor at the entrance", L"14:05"},
                                              {Warning, L"Cold store: signal lost", L"13:48"},
                                              {Motion, L"Motion at the loading dock", L"13:11"},
                                              {Visitor, L"Delivery at the gate", L"12:56"}})
        m_list->SetItemText(m_list->InsertItem(m_list->GetItemCount(), text, picture), 1, time);
}

void EventContent::Arrange(const CRect& inside)
{
    constexpr int TimeWidth = 56;
    // The columns shrink first, so that no horizontal scroll bar comes and goes.
    m_list->SetColumnWidth(0, 0);
    m_list->MoveWindow(inside);
    // Measured after the move, so that a vertical scroll bar is already taken off. A client 200
    // wide gives 56 to the time and 144 to the text; one narrower than 56 gives the text 0 and not
    // a negative width.
    CRect client;
    m_list->GetClientRect(&client);
    m_list->SetColumnWidth(1, TimeWidth);
    m_list->SetColumnWidth(0, std::max(client.Width() - TimeWidth, 0));
}

void EventContent::OnItemChanged(NMHDR* header, LRESULT*)
{
    const auto& change = *reinterpret_cast<NMLISTVIEW*>(header);
    // The item that loses the selection sends this message as well, but with the bit clear. Moving
    // from one row to another is thus reported once, for the new row.
    if (change.uNewState & LVIS_SELECTED)
        m_report(std::wstring(L"LVN_ITEMCHANGED: ") + m_list->GetItemText(change.iItem, 0).GetString());
}

void EventContent::OnCustomDraw(NMHDR* header, LRESULT* result)
{
    auto& draw = *reinterpret_cast<NMLVCUSTOMDRAW*>(header);
    // In the first paint stage this number names no item; ColorSelection returns before it uses
    // the answer. The check of m_list covers notifications that arrive while the control is still
    // being created.
    const int item = static_cast<int>(draw.nmcd.dwItemSpec);
    *result = ColorSelection(draw, m_list && m_list->GetItemState(item, LVIS_SELECTED) != 0);
}

BEGIN_MESSAGE_MAP(DisplayContent, PaneContent)
    ON_CONTROL_RANGE(CBN_SELCHANGE, FirstControl, SecondControl, &DisplayContent::OnChoice)
END_MESSAGE_MAP()

void DisplayContent::Fill()
{
    auto& layout = AddSystemControl<ComboBox>(CBS_DROPDOWNLIST);
    for (const wchar_t* text : {L"Single view", L"2 by 2 views", L"3 by 3 views"})
        layout.AddString(text);
    layout.SetCurSel(1);

    auto& trigger = AddSystemControl<ComboBoxEx>(CBS_DROPDOWNLIST);
    LoadPictures(m_icons, L"panes/choice-", ::GetSysColor(COLOR_WINDOW), {L"motion", L"warning", L"user"});
    trigger.SetImageList(&m_icons);
    // The pairs are copied, not bound by const reference, because pszText wants a pointer to
    // writable text. The picture travels with its text, so the items may stand in another order
    // than the images.
    for (auto [picture, text] : {std::pair<int, std::wstring>{Motion, L"On motion"},
                                 {Visitor, L"On visitors"},
                                 {Warning, L"On faults"}}) {
        COMBOBOXEXITEM item{};
        item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE;
        // An index of -1 appends the item.
        item.iItem = -1;
        item.pszText = text.data();
        item.iImage = item.iSelectedImage = picture;
        trigger.InsertItem(&item);
    }
    trigger.SetCurSel(0);

    // As high as the plain box beside it.
    constexpr auto Face = static_cast<WPARAM>(-1);
    constexpr int FaceHeight = 17;
    // With -1 in place of an item index the message sets the height of the closed box and not that
    // of a list item.
    trigger.SendMessage(CB_SETITEMHEIGHT, Face, FaceHeight);
}

void DisplayContent::Arrange(const CRect& inside)
{
    // Two boxes share the width with three gaps. An inside 206 wide gives (206 - 18) / 2 = 94: the
    // boxes lie at 6 to 100 and 106 to 200.
    const int width = (inside.Width() - 3 * Inset) / 2;
    CWnd& layout = *GetControl(FirstControl);
    CWnd& trigger = *GetControl(SecondControl);
    layout.MoveWindow(inside.left + Inset, inside.top + Inset, width, DroppedHeight);
    trigger.MoveWindow(inside.right - Inset - width, inside.top + Inset, width, DroppedHeight);
    // The extended box keeps its list in a combo box inside it, and leaves that one's height as it was made.
    MakeRoomForList(layout);
    MakeRoomForList(reinterpret_cast<HWND>(trigger.SendMessage(CBEM_GETCOMBOCONTROL)));
}

void DisplayContent::OnChoice(UINT id)
{
    // CComboBoxEx derives from CComboBox in MFC, so one cast serves both controls. Items count
    // from 0: "2 by 2 views" is item 1.
    const int item = static_cast<CComboBox*>(GetControl(id))->GetCurSel();
    m_report(L"CBN_SELCHANGE: item " + std::to_wstring(item) +
             (id == FirstControl ? L" of the ComboBox" : L" of the ComboBoxEx"));
}

BEGIN_MESSAGE_MAP(NotesContent, PaneContent)
    ON_WM_CTLCOLOR()
    ON_EN_CHANGE(FirstControl, &NotesContent::OnChange)
END_MESSAGE_MAP()

void NotesContent::Fill()
{
    AddSystemControl<EditCtrl>(ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN)
        .SetWindowText(
            L"The cold store's camera dropped out twice today. A technician comes on Monday at nine.\r\n\r\n"
            L"Keep the recordings of the yard until the delivery has been checked.");
}

void NotesContent::Arrange(const CRect& inside)
{
    CRect text = inside;
    text.DeflateRect(Inset, Inset / 2);
    GetControl(FirstControl)->MoveWindow(text);
}

HBRUSH NotesContent::OnCtlColor(CDC* dc, CWnd*, UINT)
{
    // The text background and the returned brush must have the same colour, or the lines of text
    // would stand out from the field. The brush is a member because the system uses it after this
    // call has returned.
    dc->SetTextColor(Palette::Text);
    dc->SetBkColor(Palette::Field);
    return m_fieldBrush;
}

void NotesContent::OnChange()
{
    // The edit is registered only after it has been created, so a notification sent in between
    // finds no control and is dropped.
    if (const CWnd* edit = GetControl(FirstControl))
        m_report(L"EN_CHANGE: " + std::to_wstring(edit->GetWindowTextLength()) + L" characters");
}

}  // namespace Gallery
