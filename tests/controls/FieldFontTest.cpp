#include "FieldControls.h"

#include "support/BareApp.h"

#include <functional>
#include <optional>
#include <span>
#include <tuple>

namespace Tarn::Testing {
namespace {

using namespace Mirel;

constexpr std::uint64_t PoolFontId = 7, DefaultFontId = 1;
const CRect Place(0, 0, 310, 40);
/// Where a control is made to be compared with the one in Place.
const CPoint TwinOffset(0, 100);

/// A font that a host puts in place.
struct Look {
    int height;
    const wchar_t* face;
    bool underlined = false;
};

const Look First{-16, L"Arial"};
/// Underlining changes no width or height, so the layout stays.
const Look Underlined{-16, L"Arial", true};

CFont* NewFont(const Look& look)
{
    auto* font = new CFont;
    font->Attach(::CreateFontW(look.height, 0, 0, 0, FW_BOLD, 0, look.underlined, 0, DEFAULT_CHARSET, 0, 0,
                               NONANTIALIASED_QUALITY, 0, look.face));
    return font;
}

FontResource* OwnFont(const Look& look)
{
    auto* fonts = new FontResource;
    fonts->AddFont(TextFontSlot, NewFont(look));
    return fonts;
}

FontResource* PoolFont()
{
    auto* fonts = new FontResource;
    fonts->AddFont(TextFontSlot, PoolFontId);
    return fonts;
}

/// Puts another font in the place of the pool's, as a host that restyles its program does.
void ReplacePoolFont(FontResourcePool& pool, std::uint64_t id, const Look& look, int isDefault)
{
    // Made first, so that it cannot get the handle of the font that it replaces.
    CFont* next = NewFont(look);
    pool.RemoveFont(id);
    pool.AddFont(id, next, isDefault);
}

void ReplaceOwnFont(MaskEdit& control, CFont* next)
{
    control.GetFontResource()->RemoveFont(TextFontSlot);
    control.GetFontResource()->AddFont(TextFontSlot, next);
}

struct FontChange {
    const char* name;
    /// Fills the application's pool, and gives the font resource of a control that draws in `first`.
    std::function<FontResource*(FontResourcePool&, const Look& first, const Look& next)> before;
    std::function<void(MaskEdit&, FontResourcePool&, const Look& next)> change;
    /// Otherwise the control is left without a font.
    bool leavesNext = true;
};

const FontChange Changes[] = {
    {"PoolFontReplaced",
     [](FontResourcePool& pool, const Look& first, const Look&) {
         pool.AddFont(PoolFontId, NewFont(first), FALSE);
         return PoolFont();
     },
     [](MaskEdit&, FontResourcePool& pool, const Look& next) {
         ReplacePoolFont(pool, PoolFontId, next, FALSE);
     }},
    {"DefaultFontReplaced",
     [](FontResourcePool& pool, const Look& first, const Look&) {
         pool.AddFont(DefaultFontId, NewFont(first), TRUE);
         return nullptr;
     },
     [](MaskEdit&, FontResourcePool& pool, const Look& next) {
         ReplacePoolFont(pool, DefaultFontId, next, TRUE);
     }},
    {"OwnFontReplaced", [](FontResourcePool&, const Look& first, const Look&) { return OwnFont(first); },
     [](MaskEdit& control, FontResourcePool&, const Look& next) { ReplaceOwnFont(control, NewFont(next)); }},
    {"OwnFontRemovedLeavingTheDefault",
     [](FontResourcePool& pool, const Look& first, const Look& next) {
         pool.AddFont(DefaultFontId, NewFont(next), TRUE);
         return OwnFont(first);
     },
     [](MaskEdit& control, FontResourcePool&, const Look&) {
         control.GetFontResource()->RemoveFont(TextFontSlot);
     }},
    {"AllFontsRemoved",
     [](FontResourcePool& pool, const Look& first, const Look&) {
         pool.AddFont(PoolFontId, NewFont(first), TRUE);
         return PoolFont();
     },
     [](MaskEdit&, FontResourcePool& pool, const Look&) { pool.RemoveAllFonts(); }, false},
    {"OwnFontReplacedByOneWithoutAHandle",
     [](FontResourcePool&, const Look& first, const Look&) { return OwnFont(first); },
     [](MaskEdit& control, FontResourcePool&, const Look&) { ReplaceOwnFont(control, new CFont); }, false},
};

/// The three that put a font of other metrics in place.
const auto Replacements = std::span(Changes).first(3);

/// Fonts whose texts take other room, so that the fixed texts and the fields move.
struct Remeasure {
    const char* name;
    Look first;
    Look next;
};

const Remeasure Remeasures[] = {
    {"Larger", First, {-28, L"Arial"}},
    {"Smaller", First, {-10, L"Arial"}},
    // The first name begins with the second.
    {"OtherFace", {-16, L"Liberation Sans Narrow"}, {-16, L"Liberation Sans"}},
};

void PrintTo(const FontChange& change, std::ostream* out)
{
    *out << change.name;
}

void PrintTo(const Remeasure& remeasure, std::ostream* out)
{
    *out << remeasure.name;
}

class FieldFontTest : public WindowTest {
protected:
    FieldFontTest() { skin.Fill({MaskEditSkinSlots::Background}); }

    /// The control is drawn in `first`, and then the host puts `next` in its place.
    void Open(FieldControl kind, const FontChange& change, const Look& first = First,
              const Look& next = Underlined)
    {
        Make(kind, change, first, next);
        Change(change, next);
    }

    void Make(FieldControl kind, const FontChange& change, const Look& first, const Look& next,
              bool skinned = true)
    {
        control = NewFieldControl(kind, host, Place, skinned ? static_cast<SkinResource*>(skin) : nullptr,
                                  change.before(pool, first, next));
        Snap();  // The fields are drawn in the first font.
        margins = control->GetFieldEditCtrl(0)->SendMessage(EM_GETMARGINS);
    }

    void Change(const FontChange& change, const Look& next)
    {
        change.change(*control, pool, next);
        // Whatever the library deleted, each field still has a font until it takes the new one.
        for (int field = 0; field < control->GetFieldCount(); ++field)
            EXPECT_EQ(::GetObjectType(FontOf(field)), static_cast<DWORD>(OBJ_FONT)) << "field " << field;
    }

    void PaintControl()
    {
        control->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOCHILDREN);
    }

    HGDIOBJ FontOf(int field) const
    {
        return reinterpret_cast<HGDIOBJ>(control->GetFieldEditCtrl(field)->SendMessage(WM_GETFONT));
    }

    /// Each field has a live font of that look, or none, and draws as a new edit box in that font would.
    void ExpectFieldsDrawnIn(const std::optional<Look>& look)
    {
        for (int field = 0; field < control->GetFieldCount(); ++field) {
            const CEdit& edit = *control->GetFieldEditCtrl(field);
            if (!look)
                EXPECT_EQ(FontOf(field), nullptr) << "field " << field;
            else
                EXPECT_EQ(::GetObjectType(FontOf(field)), static_cast<DWORD>(OBJ_FONT)) << "field " << field;
            EXPECT_EQ(edit.SendMessage(EM_GETMARGINS), margins) << "field " << field;
            EXPECT_EQ(PixelsOf(edit).CountDifferent(DrawnIn(look, edit), 0), 0)
                << "pixels of field " << field;
        }
    }

    /// The whole control, as a new one of that kind in that font draws it with the same texts.
    Snapshot MadeNowIn(FieldControl kind, const Look& look)
    {
        const std::unique_ptr<MaskEdit> twin =
            NewFieldControl(kind, host, Place + TwinOffset, skin, OwnFont(look));
        for (int field = 0; field < control->GetFieldCount(); ++field)
            twin->SetFieldText(field, FieldTextOf(*control, field).c_str());
        return Snap().Crop(Place + TwinOffset);
    }

    BareApp app;
    FontResourcePool& pool = *app.GetFontResourcePool();
    std::unique_ptr<MaskEdit> control;

private:
    Snapshot PixelsOf(HWND window)
    {
        CRect place = ScreenRectOf(window);
        host.ScreenToClient(&place);
        return Snap().Crop(place);
    }

    Snapshot DrawnIn(const std::optional<Look>& look, const CEdit& field)
    {
        const std::unique_ptr<CFont> font(look ? NewFont(*look) : nullptr);
        // It answers the colour requests as the control does.
        MaskEdit twin;
        twin.Create(2, &host, Place + TwinOffset, skin, nullptr);
        twin.EnableWindow(control->IsWindowEnabled());
        CRect place = ScreenRectOf(field);
        ::MapWindowPoints(nullptr, ::GetParent(field), reinterpret_cast<POINT*>(&place), 2);
        CString text;
        field.GetWindowText(text);

        CEdit edit;
        edit.Create(field.GetStyle(), place, &twin, 1);
        edit.SetFont(font.get());
        edit.SendMessage(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, margins);
        edit.SetWindowText(text);
        return PixelsOf(edit);
    }

    LRESULT margins = 0;
};

class AloneTest : public FieldFontTest, public testing::WithParamInterface<bool> {};

TEST_P(AloneTest, AFieldThatRepaintsAloneTakesTheNewFont)
{
    const bool enabled = GetParam();
    Make(FieldControl::MaskEdit, Changes[0], First, Underlined);
    // A disabled field asks for its colours as a static text does.
    control->EnableWindow(enabled);
    PaintControl();
    Change(Changes[0], Underlined);
    control->GetFieldEditCtrl(1)->RedrawWindow();
    ExpectFieldsDrawnIn(Underlined);
}

INSTANTIATE_TEST_SUITE_P(, AloneTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Enabled" : "Disabled"; });

TEST_F(FieldFontTest, AControlWithoutASkinStillGivesItsFieldsTheNewFontAndPlaces)
{
    const Remeasure& larger = Remeasures[0];
    Make(FieldControl::MaskEdit, Changes[0], larger.first, larger.next, false);
    Change(Changes[0], larger.next);
    PaintControl();
    ExpectFieldsDrawnIn(larger.next);

    const std::unique_ptr<MaskEdit> twin =
        NewFieldControl(FieldControl::MaskEdit, host, Place + TwinOffset, nullptr, OwnFont(larger.next));
    for (int field = 0; field < control->GetFieldCount(); ++field) {
        EXPECT_EQ(ScreenRectOf(*control->GetFieldEditCtrl(field)) + TwinOffset,
                  ScreenRectOf(*twin->GetFieldEditCtrl(field)))
            << "field " << field;
    }
}

TEST_F(FieldFontTest, TheFieldsHaveTheFontAsSoonAsTheFormatIsSet)
{
    MaskEdit edit;
    edit.Create(1, &host, Place, skin, OwnFont(First));
    edit.SetFormat(L"##:##", L'#', MaskEditFormatDigit);
    // A host may measure a field's text before anything is painted.
    for (int field = 0; field < edit.GetFieldCount(); ++field) {
        const auto font = reinterpret_cast<HGDIOBJ>(edit.GetFieldEditCtrl(field)->SendMessage(WM_GETFONT));
        LOGFONTW look{};
        EXPECT_NE(::GetObjectW(font, sizeof look, &look), 0) << "field " << field;
        EXPECT_EQ(look.lfHeight, First.height) << "field " << field;
        EXPECT_STREQ(look.lfFaceName, First.face) << "field " << field;
    }
}

TEST_F(FieldFontTest, TheFieldsFontsLeaveNoGdiObjectsBehind)
{
    Open(FieldControl::MaskEdit, Changes[0]);
    EXPECT_EQ(GdiObjectsLeakedBy([&] {
                  for (const Look& look : {First, Underlined}) {
                      ReplacePoolFont(pool, PoolFontId, look, FALSE);
                      control->RedrawWindow();
                  }
              }),
              0);
    EXPECT_EQ(GdiObjectsLeakedBy(
                  [&] { control = NewFieldControl(FieldControl::MaskEdit, host, Place, skin, PoolFont()); }),
              0);
}

const auto AllControls =
    testing::Values(FieldControl::MaskEdit, FieldControl::DatePicker, FieldControl::TimePicker);

class FontChangeTest : public FieldFontTest,
                       public testing::WithParamInterface<std::tuple<FieldControl, FontChange>> {};

TEST_P(FontChangeTest, FromTheControlsNextPaintEachFieldDrawsInTheFontNowInPlace)
{
    const auto& [kind, change] = GetParam();
    Open(kind, change);
    PaintControl();
    ExpectFieldsDrawnIn(change.leavesNext ? std::optional(Underlined) : std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(, FontChangeTest, testing::Combine(AllControls, testing::ValuesIn(Changes)),
                         [](const auto& info) {
                             return testing::PrintToString(std::get<FieldControl>(info.param)) +
                                    std::get<FontChange>(info.param).name;
                         });

class FontLayoutTest : public FieldFontTest,
                       public testing::WithParamInterface<std::tuple<FieldControl, FontChange, Remeasure>> {};

TEST_P(FontLayoutTest, TheNextPaintLaysTheControlOutAsOneMadeNowInTheNewFont)
{
    const auto& [kind, change, remeasure] = GetParam();
    Make(kind, change, remeasure.first, remeasure.next);
    SelectField(*control, 1);
    keyboard.Type(L"1");
    Change(change, remeasure.next);
    PaintControl();
    PumpMessages();
    EXPECT_EQ(FocusedFieldOf(*control), 1);
    EXPECT_EQ(FieldTextOf(*control, 1), L"1");

    // Away from the caret.
    host.SetFocus();
    const Snapshot after = Snap().Crop(Place);
    EXPECT_EQ(after.CountDifferent(MadeNowIn(kind, remeasure.next), 0), 0);
}

INSTANTIATE_TEST_SUITE_P(, FontLayoutTest,
                         testing::Combine(AllControls, testing::ValuesIn(Replacements),
                                          testing::ValuesIn(Remeasures)),
                         [](const auto& info) {
                             return testing::PrintToString(std::get<FieldControl>(info.param)) +
                                    std::get<FontChange>(info.param).name +
                                    std::get<Remeasure>(info.param).name;
                         });

}  // namespace
}  // namespace Tarn::Testing
