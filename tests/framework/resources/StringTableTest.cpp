/*
 * Checks how StringTable loads texts from an XML file, looks them up by id and merges further
 * files into what it already holds. The fixture loads a small German table before each test, and
 * LoadFile overwrites the same file to load something else on top of it.
 */
#include <mirel/StringTable.h>

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace Tarn::Mirel {
namespace {

class StringTableTest : public testing::Test {
protected:
    void SetUp() override
    {
        table.SetDir(dir.Path());
        // One entry for each special case: an id given twice, attributes in either order, an entry
        // without a value, one without an id, and an element of another name.
        ASSERT_TRUE(LoadFile(
            "<StringTable Language='de'><String Id='Open' Value='Auf'/>"
            "<String Value=' Öffnen &amp; mehr ' Id='Open'/><String Id='Yes' Value='Ja'/>"
            "<String Id='Blank'/><String Value='no id'/><Text Id='No' Value='Nein'/></StringTable>"));
    }

    int LoadFile(const std::string& text)
    {
        // The language comes from the attribute in the file, so the file name stays the same for
        // German and French texts.
        dir.WriteText(L"English.xml", text);
        return table.Load();
    }

    Testing::TempDir dir;
    StringTable table;
};

TEST_F(StringTableTest, GivesTheLastTextOfAnIdOrTheIdItself)
{
    EXPECT_STREQ(table.LoadStringW(L"Open"), L" Öffnen & mehr ");
    EXPECT_STREQ(table.LoadStringW(L"Blank"), L"");
    EXPECT_STREQ(table.LoadStringW(nullptr), L"");
    // This compares pointers, not texts: an unknown id is returned as the very pointer passed in.
    // Ids are case sensitive, so "yes" does not find "Yes".
    for (const wchar_t* unknown : {L"No", L"yes", L""})
        EXPECT_EQ(table.LoadStringW(unknown), unknown);

    std::wstring text = L"Yes";
    // The id points into the string that receives the result, so the lookup has to be finished
    // before the string is overwritten.
    table.LoadStringW(text.c_str(), text);
    EXPECT_EQ(text, L"Ja");
}

TEST_F(StringTableTest, TheSameLanguageMergesAndKeepsOtherTextsInPlace)
{
    const wchar_t* yes = table.LoadStringW(L"Yes");
    std::string more = "<StringTable Language='de'><String Id='Open' Value='Neu'/>";
    // A hundred new entries make the table grow, yet a text handed out earlier must keep its
    // address.
    for (int id = 0; id < 100; ++id)
        more += "<String Id='" + std::to_string(id) + "' Value='Zahl'/>";
    ASSERT_TRUE(LoadFile(more + "</StringTable>"));
    EXPECT_STREQ(table.LoadStringW(L"Open"), L"Neu");
    EXPECT_STREQ(table.LoadStringW(L"99"), L"Zahl");
    EXPECT_EQ(table.LoadStringW(L"Yes"), yes);
}

TEST_F(StringTableTest, AnotherLanguageOrABrokenFileChangesNothing)
{
    const std::string entry = "<String Id='Yes' Value='Oui'/>";
    // Another language, no language, another root element, and a file that breaks off after a
    // valid entry. That last entry must not get in either.
    for (const std::string& text :
         {"<StringTable Language='fr'>" + entry + "</StringTable>",
          "<StringTable>" + entry + "</StringTable>", "<Other Language='de'>" + entry + "</Other>",
          "<StringTable Language='de'>" + entry}) {
        EXPECT_FALSE(LoadFile(text)) << text;
        EXPECT_EQ(table.GetLanguageName(), L"de");
        EXPECT_STREQ(table.LoadStringW(L"Yes"), L"Ja");
    }
}

TEST_F(StringTableTest, RemoveAllMakesRoomForAnyLanguageAndSparesACopy)
{
    const StringTable copy = table;
    table.RemoveAll();
    // An empty table accepts a file without a language and then has no language name. The French
    // file can still be added to it, and the text loaded before stays.
    ASSERT_TRUE(LoadFile("<StringTable><String Id='No' Value='Non'/></StringTable>"));
    EXPECT_EQ(table.GetLanguageName(), L"");
    ASSERT_TRUE(LoadFile("<StringTable Language='fr'/>"));
    EXPECT_EQ(table.GetLanguageName(), L"fr");
    EXPECT_STREQ(table.LoadStringW(L"No"), L"Non");
    EXPECT_STREQ(table.LoadStringW(L"Yes"), L"Yes");

    EXPECT_EQ(copy.GetDir(), table.GetDir());
    EXPECT_STREQ(copy.LoadStringW(L"Yes"), L"Ja");
}

}  // namespace
}  // namespace Tarn::Mirel
