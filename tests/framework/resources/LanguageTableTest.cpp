/*
 * Tests the table of languages read from an XML file: its path, its lookups, its state after a
 * failed load, and which file names it accepts. Each test writes its XML into a subfolder of a
 * temporary folder and loads it from there. The file name test then passes folder and name on to a
 * string table, so that it sees whether the named file can really be reached.
 */
#include <mirel/LanguageTable.h>
#include <mirel/StringTable.h>
#include <tarn/bases/Path.h>

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace Tarn::Mirel {
namespace {

class LanguageTableTest : public testing::Test {
protected:
    int LoadFile(const std::string& text)
    {
        // The extra folder "lang" gives the table a parent folder inside the temporary one, where
        // a file can be placed that must stay out of reach.
        table.SetDir(dir.WriteText(L"lang\\LanguageTable.xml", text).parent_path());
        return table.Load();
    }

    /// Lists one language with that file name, and loads its strings.
    int LoadLanguageIn(const std::string& fileName)
    {
        EXPECT_TRUE(LoadFile("<LanguageTable><Language FileName='" + fileName + "'/></LanguageTable>"));
        StringTable strings;
        strings.SetDir(table.GetDir());
        // A refused name is stored as an empty one, so the strings then fail to load.
        strings.SetFileName(table.GetLanguageDesc(0)->FileName);
        return strings.Load();
    }

    Testing::TempDir dir;
    LanguageTable table;
};

TEST_F(LanguageTableTest, ThePathStartsInTheModuleFolder)
{
    std::wstring moduleDir;
    GetModuleDir(moduleDir);
    std::wstring path;
    table.GetPath(path);
    EXPECT_EQ(path, moduleDir + L"\\LanguageTable.xml");

    // With an empty folder the path is the bare file name, without a leading backslash.
    table.SetDir(L"");
    table.SetFileName(L"Other.xml");
    table.GetPath(path);
    EXPECT_EQ(path, L"Other.xml");
}

TEST_F(LanguageTableTest, ListsEveryLanguageAndFindsTheLastOfAName)
{
    // Foreign elements are skipped, but an element without attributes counts as a language with an
    // empty name. Where an attribute is repeated, its last value wins, so the third language gets
    // 2.xml.
    ASSERT_TRUE(
        LoadFile("<LanguageTable><Language Name='Česky' FileName='1.xml'/><Other Name='x'/><Language/>"
                 "<Language FileName='0.xml' Name='Česky' FileName='2.xml'/></LanguageTable>"));
    ASSERT_EQ(table.GetLanguageCount(), 3U);
    EXPECT_EQ(table.GetLanguageDesc(0)->Name, L"Česky");
    EXPECT_EQ(table.GetLanguageDesc(0)->FileName, L"1.xml");
    EXPECT_EQ(table.GetLanguageDesc(2)->FileName, L"2.xml");
    EXPECT_EQ(table.GetLanguageDesc(3), nullptr);
    EXPECT_EQ(table.GetLanguageDesc(L"Česky"), table.GetLanguageDesc(2));
    EXPECT_EQ(table.GetLanguageDesc(L""), table.GetLanguageDesc(1));
    EXPECT_EQ(table.GetLanguageDesc(L"česky"), nullptr);
}

TEST_F(LanguageTableTest, AFailedLoadLeavesItEmpty)
{
    // One text has the wrong root element, the other never closes its root. A good load comes
    // before each, so that the failure has an entry to clear.
    for (const char* text : {"<Other><Language Name='a'/></Other>", "<LanguageTable><Language Name='a'/>"}) {
        ASSERT_TRUE(LoadFile("<LanguageTable><Language Name='a'/></LanguageTable>"));
        EXPECT_FALSE(LoadFile(text));
        EXPECT_EQ(table.GetLanguageCount(), 0U);
        EXPECT_EQ(table.GetLanguageDesc(L"a"), nullptr);
    }
}

TEST_F(LanguageTableTest, AFileNameCannotLeadOutOfTheFolder)
{
    // The first file lies in the parent folder, so "..\x.xml" names a file that exists and can
    // fail only because the name is refused.
    for (const wchar_t* name : {L"x.xml", L"lang\\x.xml", L"lang\\sub\\x.xml", L"lang\\..x..xml"})
        dir.WriteText(name, "<StringTable/>");

    // Dots within a name are allowed; only a whole path part of two dots leads upwards.
    for (const char* inside : {"x.xml", ".\\x.xml", "sub\\x.xml", "sub/x.xml", "..x..xml"})
        EXPECT_TRUE(LoadLanguageIn(inside)) << inside;
    for (const char* outside : {"..\\x.xml", "../x.xml", "sub\\..\\..\\x.xml", ".. \\x.xml", "\\x.xml",
                                "/x.xml", "C:x.xml", "C:\\x.xml", "\\\\host\\share\\x.xml"}) {
        EXPECT_FALSE(LoadLanguageIn(outside)) << outside;
        EXPECT_EQ(table.GetLanguageDesc(0)->FileName, L"") << outside;
    }
}

}  // namespace
}  // namespace Tarn::Mirel
