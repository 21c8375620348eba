/*
 * Builds a masked edit from format strings and checks its numbering, texts, layout, keys and
 * colours. The fixture creates the control without a format, so a test calls SetFormat before it
 * touches a field; a later call destroys the earlier edit boxes. Results are read back as texts,
 * window rectangles or pixels.
 */
#include "DateTesting.h"

namespace Tarn::Testing {
namespace {

using namespace Mirel;

struct OpenMaskEdit : MaskEdit {
    using MaskEdit::IsFormatType;
};

class MaskEditTest : public WindowTest {
protected:
    MaskEditTest()
    {
        skin.Fill({MaskEditSkinSlots::Background, MaskEditSkinSlots::TextColor});
        // Pixel numbers below rest on this size: with 5 pixels free at either side, 300 of the 310
        // remain.
        edit.Create(7, &host, CRect(0, 0, 310, 40), skin, NewCrispFont());
    }

    void SetFormat(const std::wstring& format, UINT type = MaskEditFormatDigit)
    {
        edit.SetFormat(format.c_str(), L'#', type);
    }

    CRect FieldRect(int field)
    {
        CRect rect = ScreenRectOf(*edit.GetFieldEditCtrl(field));
        edit.ScreenToClient(&rect);
        return rect;
    }

    OpenMaskEdit edit;
};

TEST_F(MaskEditTest, NumbersItsItemsFieldsAndEditBoxes)
{
    SetFormat(L"####/##/##");
    EXPECT_EQ((Triple{edit.GetCount(), edit.GetFieldCount(), edit.GetNonFieldCount()}), (Triple{5, 3, 2}));
    // Fields and slashes alternate as items 0 to 4, so field 2 is item 4. A number out of range
    // gives -1, as does a fixed text such as item 3.
    EXPECT_EQ((Triple{edit.Field2Index(2), edit.Field2Index(3), edit.Field2Index(-1)}), (Triple{4, -1, -1}));
    EXPECT_EQ((Triple{edit.Index2Field(2), edit.Index2Field(3), edit.Index2Field(5)}), (Triple{1, -1, -1}));
    EXPECT_EQ(edit.GetFieldEditCtrl(1)->GetDlgCtrlID(), 102);

    const HWND earlier = *edit.GetEditCtrl(0);
    SetFormat(L"No. ##");
    EXPECT_FALSE(::IsWindow(earlier));
    // GetEditCtrl counts items, GetFieldEditCtrl counts fields: "No. " is item 0 and has no box,
    // while the field is item 1 yet has the id 101.
    EXPECT_EQ(edit.GetEditCtrl(0), nullptr);
    EXPECT_EQ(edit.GetFieldEditCtrl(0)->GetDlgCtrlID(), 101);
    EXPECT_EQ(edit.Index2Field(1), 0);
}

TEST_F(MaskEditTest, NoTextOverrunsABuffer)
{
    SetFormat(std::wstring(258, L'-') + L'#');
    SetFormat(std::wstring(260, L'#'));
    EXPECT_EQ(edit.GetCount(), 2);

    SetFormat(L"#abc");
    edit.SetFieldText(0, std::wstring(500, L'1').c_str());
    EXPECT_EQ(TextOf(edit), std::wstring(99, L'1') + L"abc");

    wchar_t buffer[8] = L"x";
    // With its terminator "abc" needs four places; given three, the call writes nothing.
    EXPECT_EQ(edit.GetNonFieldText(0, buffer, 3), 0);
    EXPECT_STREQ(buffer, L"x");
    EXPECT_EQ(edit.GetNonFieldText(0, buffer, 4), 1);
    EXPECT_STREQ(buffer, L"abc");
    edit.SetFieldText(0, L"7");
    // GetText appends to what the buffer holds, here "abc" from the call above; the terminator
    // takes the eighth and last place.
    EXPECT_EQ(edit.GetText(buffer), 1);
    EXPECT_STREQ(buffer, L"abc7abc");
    EXPECT_EQ(edit.GetFieldText(0, buffer, 8), 1);
    EXPECT_EQ(edit.GetText(nullptr) + edit.SetText(nullptr) + edit.GetFieldText(1, buffer, 8), 0);
}

TEST_F(MaskEditTest, SetTextCutsAtTheFixedTexts)
{
    const struct {
        const wchar_t *format, *text, *shown;
    } cases[] = {
        {L"##:##:##", L"07:08:09", L"07:08:09"},
        {L"##:##:##", L"07:08", L"07::"},
        {L"##:##:##", L":08:09", L":08:09"},
        {L"##:##:##", L"07::09", L"07::"},
        {L"## - ##", L"07 ", L"07 - "},
        {L"##/## h", L"07/08 h", L"07/08 h"},
        {L"(###) ####", L"(555) 0100", L"(555) 0100"},
        {L"## h", L"07 h", L" h"},
        {L"####", L"1234", L""},
        {L"", L"1234", L""},
    };
    for (const auto& c : cases) {
        SetFormat(c.format);
        // The result is 1 even where no field takes anything, as with "####", so only the shown
        // text tells what arrived.
        EXPECT_EQ(edit.SetText(c.text), 1);
        EXPECT_EQ(TextOf(edit), c.shown) << c.text;
    }
}

TEST_F(MaskEditTest, TakesDigitsUpToAFieldsLengthAndCrossesFieldsWithTheArrows)
{
    SetFormat(L"##:###");
    mouse.Click({2, 2});
    keyboard.Press(VK_LEFT);
    // The x is no digit and the 3 exceeds the two places, which leaves 12.
    keyboard.Type(L"1x23");
    keyboard.Press(VK_RIGHT);
    keyboard.Type(L"45");
    keyboard.Press(VK_RIGHT);
    EXPECT_EQ(TextOf(edit), L"12:45");

    // Two steps go from behind the 5 to before the 4, still in field 1; the next one crosses to
    // the end of field 0.
    keyboard.Press(VK_LEFT, 2);
    EXPECT_EQ(FocusedFieldOf(edit), 1);
    keyboard.Press(VK_LEFT);
    keyboard.Press(VK_BACK);
    EXPECT_EQ(TextOf(edit), L"1:45");

    host.SetFocus();
    edit.SetFocus();
    // The 9 replaces the 1 instead of joining it, because regaining the focus selects the field's
    // text.
    keyboard.Type(L"9");
    EXPECT_EQ(TextOf(edit), L"9:45");
}

TEST_F(MaskEditTest, AFieldTakesAllTheTextThatItCanShow)
{
    constexpr int TwoDigits = 20;
    SetFormat(L"##");
    // A right offset of 280 leaves the field 20 of its 300 pixels.
    edit.SetOffset(0, 300 - TwoDigits);
    edit.SetFocus();
    keyboard.Type(L"28");
    EXPECT_EQ(TextOf(edit), L"28");
}

TEST_F(MaskEditTest, FieldsShareTheWidthThatTheFixedTextsLeave)
{
    SetFormat(L"####/##");
    const CRect line = FieldRect(0);
    EXPECT_EQ(line.left, 5);
    EXPECT_EQ(line.top, (40 - line.Height()) / 2);
    EXPECT_EQ(FieldRect(1).right, 305);
    EXPECT_NEAR(line.Width(), 2 * FieldRect(1).Width(), 1);

    edit.SetNonFieldText(0, L" and then ");
    EXPECT_LT(FieldRect(0).Width(), line.Width() - 20);
    edit.SetOffset(INT_MAX, INT_MAX);
    EXPECT_EQ(FieldRect(0).Width(), 0);

    edit.SetOffset(10, 20);
    SetFormat(L"####");
    // Offsets outlast a new format: 5 + 10 = 15 on the left, 305 - 20 = 285 on the right.
    EXPECT_EQ(FieldRect(0), CRect(15, line.top, 285, line.bottom));
}

TEST_F(MaskEditTest, WritesInTheSkinsColourAndInGreyWhenDisabled)
{
    SetFormat(L"##:##");
    edit.SetText(L"12:34");
    const CRect colon(FieldRect(0).right, 0, FieldRect(1).left, 40);
    EXPECT_EQ(PixelAt({1, 1}), SlotColor(MaskEditSkinSlots::Background));
    for (const CRect& area : {FieldRect(0), colon})
        EXPECT_GT(Snap().Count(SlotColor(MaskEditSkinSlots::TextColor), area), 0);

    edit.EnableWindow(FALSE);
    EXPECT_GT(Snap().Count(Colors::Gray, colon), 0);
    EXPECT_EQ(Snap().Count(SlotColor(MaskEditSkinSlots::TextColor)), 0);
    EXPECT_FALSE(edit.GetFieldEditCtrl(1)->IsWindowEnabled());
    EXPECT_EQ(GdiObjectsLeakedBy([&] {
                  SetFormat(L"#-#");
                  edit.RedrawWindow();
              }),
              0);
}

TEST_F(MaskEditTest, EachFormatTypeAcceptsItsCharacters)
{
    // Indexed by the type's bits: 1 admits digits and 2 letters. 4 admits none of these characters
    // alone, but adds the hyphen to either, so 5 gives "7-".
    const wchar_t* const accepted[] = {L"", L"7", L"a", L"7a", L"", L"7-", L"a-", L"7a-", L""};
    for (UINT type = 0; type < std::size(accepted); ++type) {
        SetFormat(L"#", type);
        std::wstring characters = L"7a-";
        std::erase_if(characters, [&](wchar_t c) { return !edit.IsFormatType(c); });
        EXPECT_EQ(characters, accepted[type]) << type;
    }
}

TEST_F(MaskEditTest, AFieldThatIsTooNarrowStillTakesAndDeletesCharacters)
{
    SetFormat(L"####:####");
    // Less the margins, 30 pixels remain for two fields and the colon, under 15 for each field of
    // four digits.
    edit.MoveWindow(0, 0, 40, 40);
    edit.SetFocus();
    keyboard.Type(L"1234");
    keyboard.Press(VK_HOME);
    keyboard.Press(VK_DELETE);
    CString text;
    edit.GetFieldEditCtrl(0)->GetWindowText(text);
    EXPECT_STREQ(text, L"234");
}

}  // namespace
}  // namespace Tarn::Testing
