#include "DateTesting.h"

#include "support/BareApp.h"

#include <mirel/DatePicker.h>
#include <mirel/TimePicker.h>

#include <functional>
#include <tuple>

namespace Tarn::Testing {
namespace {

using namespace Mirel;

constexpr std::uint64_t PoolFontId = 7, DefaultFontId = 1;
const CRect Place(0, 0, 310, 40);

/// The fonts that a host puts in place. Underlining changes no width or height, so the layout stays.
enum class Look { Plain, Underlined, None };

CFont* NewFont(Look look)
{
    auto* font = new CFont;
    font->Attach(::CreateFontW(-16, 0, 0, 0, FW_BOLD, 0, look == Look::Underlined, 0, DEFAULT_CHARSET, 0, 0,
                               NONANTIALIASED_QUALITY, 0, L"Arial"));
    return font;
}

FontResource* OwnFont(Look look)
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
void ReplacePoolFont(FontResourcePool& pool, std::uint64_t id, Look look, int isDefault)
{
    // Made first, so that it cannot get the handle of the font that it replaces.
    CFont* next = NewFont(look);
    pool.RemoveFont(id);
    pool.AddFont(id, next, isDefault);
}

struct FontChange {
    const char* name;
    /// Fills the application's pool, and gives the font resource of the control.
    std::function<FontResource*(FontResourcePool&)> before;
    std::function<void(MaskEdit&, FontResourcePool&)> change;
    /// What the control's fixed texts draw in afterwards.
    Look after;
};

const FontChange Changes[] = {
    {"PoolFontReplaced",
     [](FontResourcePool& pool) {
         pool.AddFont(PoolFontId, NewFont(Look::Plain), FALSE);
         return PoolFont();
     },
     [](MaskEdit&, FontResourcePool& pool) { ReplacePoolFont(pool, PoolFontId, Look::Underlined, FALSE); },
     Look::Underlined},
    {"DefaultFontReplaced",
     [](FontResourcePool& pool) {
         pool.AddFont(DefaultFontId, NewFont(Look::Plain), TRUE);
         return nullptr;
     },
     [](MaskEdit&, FontResourcePool& pool) { ReplacePoolFont(pool, DefaultFontId, Look::Underlined, TRUE); },
     Look::Underlined},
    {"OwnFontReplaced", [](FontResourcePool&) { return OwnFont(Look::Plain); },
     [](MaskEdit& control, FontResourcePool&) {
         CFont* next = NewFont(Look::Underlined);
         control.GetFontResource()->RemoveFont(TextFontSlot);
         control.GetFontResource()->AddFont(TextFontSlot, next);
     },
     Look::Underlined},
    {"OwnFontRemovedLeavingTheDefault",
     [](FontResourcePool& pool) {
         pool.AddFont(DefaultFontId, NewFont(Look::Underlined), TRUE);
         return OwnFont(Look::Plain);
     },
     [](MaskEdit& control, FontResourcePool&) { control.GetFontResource()->RemoveFont(TextFontSlot); },
     Look::Underlined},
    {"AllFontsRemoved",
     [](FontResourcePool& pool) {
         pool.AddFont(PoolFontId, NewFont(Look::Plain), TRUE);
         return PoolFont();
     },
     [](MaskEdit&, FontResourcePool& pool) { pool.RemoveAllFonts(); }, Look::None},
};

enum class Kind { MaskEdit, DatePicker, TimePicker };

void PrintTo(Kind kind, std::ostream* out)
{
    const char* const names[] = {"MaskEdit", "DatePicker", "TimePicker"};
    *out << names[static_cast<int>(kind)];
}

void PrintTo(const FontChange& change, std::ostream* out)
{
    *out << change.name;
}

std::unique_ptr<MaskEdit> NewControl(Kind kind, CWnd& parent, SkinResource* skin, FontResource* fonts)
{
    if (kind == Kind::DatePicker) {
        auto picker = std::make_unique<DatePicker>();
        picker->Create(1, &parent, Place, skin, fonts);
        picker->SetDate(2024, 5, 6);
        return picker;
    }
    if (kind == Kind::TimePicker) {
        auto picker = std::make_unique<TimePicker>();
        picker->Create(1, &parent, Place, skin, fonts);
        picker->SetTime(12, 34, 56);
        return picker;
    }
    auto edit = std::make_unique<MaskEdit>();
    edit->Create(1, &parent, Place, skin, fonts);
    edit->SetFormat(L"####/##/##", L'#', MaskEditFormatDigit);
    edit->SetText(L"2024/05/06");
    return edit;
}

class FieldFontTest : public WindowTest {
protected:
    FieldFontTest() { skin.Fill({MaskEditSkinSlots::Background}); }

    void Open(Kind kind, const FontChange& change)
    {
        control = NewControl(kind, host, skin, change.before(pool));
        Snap();  // The fields are drawn in the first font.
        margins = control->GetFieldEditCtrl(0)->SendMessage(EM_GETMARGINS);
        change.change(*control, pool);
        // Whatever the library deleted, each field still has a font until it takes the new one.
        for (int field = 0; field < control->GetFieldCount(); ++field)
            EXPECT_EQ(::GetObjectType(FontOf(field)), static_cast<DWORD>(OBJ_FONT)) << "field " << field;
    }

    HGDIOBJ FontOf(int field) const
    {
        return reinterpret_cast<HGDIOBJ>(control->GetFieldEditCtrl(field)->SendMessage(WM_GETFONT));
    }

    /// Each field has a live font of that look, or none, and draws as a new edit box in that font would.
    void ExpectFieldsDrawnIn(Look look)
    {
        for (int field = 0; field < control->GetFieldCount(); ++field) {
            const CEdit& edit = *control->GetFieldEditCtrl(field);
            if (look == Look::None)
                EXPECT_EQ(FontOf(field), nullptr) << "field " << field;
            else
                EXPECT_EQ(::GetObjectType(FontOf(field)), static_cast<DWORD>(OBJ_FONT)) << "field " << field;
            EXPECT_EQ(edit.SendMessage(EM_GETMARGINS), margins) << "field " << field;
            EXPECT_EQ(PixelsOf(edit).CountDifferent(DrawnIn(look, edit), 0), 0)
                << "pixels of field " << field;
        }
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

    Snapshot DrawnIn(Look look, const CEdit& field)
    {
        const std::unique_ptr<CFont> font(look == Look::None ? nullptr : NewFont(look));
        // It answers the colour requests as the control does.
        MaskEdit twin;
        twin.Create(2, &host, Place + CPoint(0, 100), skin, nullptr);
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

TEST_F(FieldFontTest, AFieldThatRepaintsAloneTakesTheNewFont)
{
    Open(Kind::MaskEdit, Changes[0]);
    control->GetFieldEditCtrl(1)->RedrawWindow();
    ExpectFieldsDrawnIn(Changes[0].after);
}

TEST_F(FieldFontTest, TheFieldsFontsLeaveNoGdiObjectsBehind)
{
    Open(Kind::MaskEdit, Changes[0]);
    EXPECT_EQ(GdiObjectsLeakedBy([&] {
                  for (const Look look : {Look::Plain, Look::Underlined}) {
                      ReplacePoolFont(pool, PoolFontId, look, FALSE);
                      control->RedrawWindow();
                  }
              }),
              0);
    EXPECT_EQ(GdiObjectsLeakedBy([&] { control = NewControl(Kind::MaskEdit, host, skin, PoolFont()); }), 0);
}

class FontChangeTest : public FieldFontTest,
                       public testing::WithParamInterface<std::tuple<Kind, FontChange>> {};

TEST_P(FontChangeTest, FromTheControlsNextPaintEachFieldDrawsInTheFontNowInPlace)
{
    const auto& [kind, change] = GetParam();
    Open(kind, change);
    control->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOCHILDREN);
    ExpectFieldsDrawnIn(change.after);
}

std::string NameOf(const testing::TestParamInfo<FontChangeTest::ParamType>& info)
{
    return testing::PrintToString(std::get<Kind>(info.param)) + std::get<FontChange>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(, FontChangeTest,
                         testing::Combine(testing::Values(Kind::MaskEdit, Kind::DatePicker, Kind::TimePicker),
                                          testing::ValuesIn(Changes)),
                         NameOf);

}  // namespace
}  // namespace Tarn::Testing
