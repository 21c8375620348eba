/*
 * Checks loading, saving and resetting the colour table through XML files in a temporary folder. A
 * load that succeeds replaces the whole table, even with nothing, while a refused file leaves it
 * as it was. The built-in set of 29 colours serves as the known state that tests start from and
 * compare with. The last test reads the table while another thread keeps replacing it.
 */
#include <mirel/ColorTable.h>

#include "support/TempDir.h"

#include <gmock/gmock.h>

#include <future>

namespace Tarn::Mirel {
namespace {

class ColorTableTest : public testing::Test {
protected:
    int LoadFile(const std::string& text) { return table.LoadColorTable(dir.WriteText(L"in.xml", text)); }

    int LoadColors(const std::string& colors)
    {
        return LoadFile("<Mirel-UserColor><AppColor>" + colors + "</AppColor></Mirel-UserColor>");
    }

    void ExpectBuiltInColors() const
    {
        // Red, green and blue of the built-in colours 0 to 28.
        static constexpr BYTE builtIn[29][3] = {
            {255, 255, 255}, {0, 0, 0},       {193, 193, 193}, {96, 96, 96}, {168, 168, 168}, {55, 55, 55},
            {0, 85, 103},    {38, 38, 38},    {3, 138, 167},   {0, 52, 63},  {2, 22, 26},     {2, 32, 38},
            {0, 103, 125},   {0, 184, 190},   {255, 0, 0},     {0, 78, 255}, {10, 159, 164},  {20, 0, 211},
            {25, 25, 25},    {255, 242, 170}, {0, 45, 54},     {85, 85, 85}, {145, 145, 145}, {0, 70, 85},
            {231, 231, 231}, {193, 245, 255}, {230, 230, 230}, {48, 48, 48}, {62, 148, 167},
        };
        EXPECT_EQ(table.GetColorCount(), 29U);
        for (unsigned number = 0; number < 29; ++number) {
            const auto [red, green, blue] = builtIn[number];
            EXPECT_EQ(table.GetColor(number), RGB(red, green, blue)) << "colour " << number;
        }
        // A number without a colour reads as 0, the same value as black, so the count is needed to
        // tell them apart.
        EXPECT_EQ(table.GetColor(29), 0U);
    }

    Testing::TempDir dir;
    ColorTable table;
};

TEST_F(ColorTableTest, AFileReplacesTheBuiltInColorsUntilSetDefault)
{
    ExpectBuiltInColors();
    // Number 29 is just past the built-in range, so a count of 1 proves replacement and not
    // addition.
    ASSERT_TRUE(LoadColors("<Color Index='29'><RGB R='1' G='2' B='3'/></Color>"));
    EXPECT_EQ(table.GetColorCount(), 1U);
    EXPECT_EQ(table.GetColor(29), RGB(1, 2, 3));
    table.SetDefault();
    ExpectBuiltInColors();
}

TEST_F(ColorTableTest, ReadsIncompleteAndOddColors)
{
    const struct {
        const char* xml;
        int number;
        COLORREF color;
    } cases[] = {
        {"<Color Index='3'><RGB R='18'/></Color>", 3, RGB(18, 255, 255)},
        {"<Color Index='3'><RGB R='300' G='-2' B='x' A='9'/></Color>", 3, RGB(44, 254, 0)},
        {"<Color Name='n' Index=' +4th'><RGB/></Color>", 4, RGB(255, 255, 255)},
        {"<Color Name='n'><RGB B='1'/></Color>", 0, RGB(255, 255, 1)},
        {"<Color Index='-1'><RGB B='1'/></Color>", -1, RGB(255, 255, 1)},
        {"<Color Index='3'><RGB R='1'/><RGB G='2'/><HSV G='3'/></Color>", 3, RGB(255, 2, 255)},
        {"<Color Index='3'><RGB R='1'/></Color><Color Index='3'><RGB R='2'/></Color>", 3, RGB(2, 255, 255)},
    };
    for (const auto& [xml, number, color] : cases) {
        ASSERT_TRUE(LoadColors(xml)) << xml;
        EXPECT_EQ(table.GetColorCount(), 1U) << xml;
        EXPECT_EQ(table.GetColor(number), color) << xml;
    }
}

TEST_F(ColorTableTest, ReadsEveryAppColorAndNothingElse)
{
    // Both AppColor groups are read, the one under Other is not, and a Counter of 9 does not
    // affect the count of 2.
    ASSERT_TRUE(
        LoadFile("<Mirel-UserColor><Other><Color Index='1'><RGB/></Color></Other>"
                 "<AppColor><Color Index='2'><RGB/></Color></AppColor>"
                 "<AppColor Counter='9'><Color Index='3'><RGB/></Color></AppColor></Mirel-UserColor>"));
    EXPECT_EQ(table.GetColorCount(), 2U);
    EXPECT_EQ(table.GetColor(1), 0U);
}

TEST_F(ColorTableTest, AFileWithoutUsableColorsEmptiesTheTable)
{
    // None of the three is usable: the first has no attributes, the second no RGB, and the third a
    // different element name. The load still succeeds.
    ASSERT_TRUE(LoadColors("<Color><RGB/></Color><Color Index='1'/><Colour Index='2'><RGB/></Colour>"));
    EXPECT_EQ(table.GetColorCount(), 0U);
}

TEST_F(ColorTableTest, ARefusedFileChangesNothing)
{
    // In turn: a wrong root element, a root without AppColor, and XML that is not closed.
    for (const char* text : {"<Other><AppColor/></Other>", "<Mirel-UserColor>text</Mirel-UserColor>",
                             "<Mirel-UserColor><AppColor/>"})
        EXPECT_FALSE(LoadFile(text)) << text;
    EXPECT_FALSE(table.LoadColorTable(dir / L"missing.xml"));
    ExpectBuiltInColors();
}

TEST_F(ColorTableTest, SavesThePresentColors0To28AndKeepsTheTable)
{
    // Colour 28 is inside the saved range and 40 is not. The file has 29 entries, with missing
    // colours written as 0, so reloading gives 29 colours, keeps 28 and loses 40.
    ASSERT_TRUE(
        LoadColors("<Color Index='28'><RGB R='1' G='2' B='3'/></Color><Color Index='40'><RGB/></Color>"));
    ASSERT_TRUE(table.SaveColorTable(dir / L"out.xml"));
    EXPECT_FALSE(table.SaveColorTable(dir / L"missing\\out.xml"));
    EXPECT_EQ(table.GetColorCount(), 2U);

    std::string text = dir.Read(L"out.xml");
    // Strips tabs and line breaks so that the comparison does not depend on indentation.
    std::erase_if(text, [](char c) { return c == '\t' || c == '\n'; });
    EXPECT_THAT(text,
                testing::StartsWith(R"(<?xml version="1.0" encoding="utf-8"?><Mirel-UserColor>)"
                                    R"(<AppColor Counter="29"><Color Index="0"><RGB R="0" G="0" B="0")"));

    ASSERT_TRUE(table.LoadColorTable(dir / L"out.xml"));
    EXPECT_EQ(table.GetColorCount(), 29U);
    EXPECT_EQ(table.GetColor(28), RGB(1, 2, 3));
}

TEST_F(ColorTableTest, AnotherThreadNeverSeesAHalfFilledTable)
{
    // The file holds the built-in colours, so loading it and SetDefault both give the same 29; a
    // reader that sees anything else has caught a table in between.
    ASSERT_TRUE(table.SaveColorTable(dir / L"out.xml"));
    // The future waits for its thread when destroyed, so the table stays valid for the loader even
    // if the loop below stops early.
    const auto loader = std::async(std::launch::async, [this] {
        for (int i = 0; i < 100; ++i) {
            EXPECT_TRUE(table.LoadColorTable(dir / L"out.xml"));
            table.SetDefault();
        }
    });
    // Stops at the first failure instead of reporting the same mismatch over and over.
    while (loader.wait_for(std::chrono::seconds(0)) != std::future_status::ready && !HasFailure())
        ExpectBuiltInColors();
}

}  // namespace
}  // namespace Tarn::Mirel
