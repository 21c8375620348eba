/*
 * Checks which application object counts as current and how string tables are chosen by language
 * name. The fixture writes a language table and its string files to a temporary folder, then
 * points the application at it. A string id that has no loaded text comes back as itself, which is
 * how the tests recognise a missing string.
 */
#include "support/BareApp.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <optional>

namespace Tarn::Mirel {
namespace {

using namespace Testing;

TEST(WinAppTest, TheLastOneConstructedIsCurrentUntilAnyIsDestroyed)
{
    const wchar_t* key = L"Ok";
    EXPECT_FALSE(GetApp());
    // Compares pointers: with no application, the very key passed in is returned.
    EXPECT_EQ(LoadStringW(key), key);

    std::optional<BareApp> first(std::in_place);
    EXPECT_EQ(GetApp(), &*first);
    EXPECT_EQ(first->GetColorTable()->GetColorCount(), 29U);
    const BareApp second;
    EXPECT_EQ(GetApp(), &second);
    // Destroys the application that is not current, yet the current one is cleared although second
    // still lives.
    first.reset();
    EXPECT_FALSE(GetApp());
}

class WinAppLanguageTest : public testing::Test {
protected:
    WinAppLanguageTest()
    {
        dir.WriteText(L"texts/LanguageTable.xml", R"(<LanguageTable>
            <Language Name="English" FileName="en.xml"/>
            <Language Name="English, more" FileName="more.xml"/>
            <Language Name="German" FileName="de.xml"/>
            <Language Name="Outside" FileName="..\outside.xml"/>
        </LanguageTable>)");
        WriteStrings(L"texts/en.xml", "English", "Yes", "Yes, please");
        WriteStrings(L"texts/more.xml", "English", "No", "No, thanks");
        WriteStrings(L"texts/de.xml", "German", "Yes", "Ja");
        WriteStrings(L"outside.xml", "English", "Yes", "Outside");
        app.SetLanguageDir(dir / L"texts");
    }

    void WriteStrings(const wchar_t* file, const std::string& language, const std::string& id,
                      const std::string& text) const
    {
        dir.WriteText(file, "<StringTable Language='" + language + "'><String Id='" + id + "' Value='" +
                                text + "'/></StringTable>");
    }

    TempDir dir;
    BareApp app;
};

TEST_F(WinAppLanguageTest, ChoosingALanguageReplacesTheStringsOrAddsToThem)
{
    EXPECT_TRUE(app.LoadStringTable(L"English", FALSE));
    EXPECT_TRUE(app.LoadStringTable(L"English, more", TRUE));
    // Adding needs the language of the strings already loaded, so German is refused on top of
    // English and the English strings stay.
    EXPECT_FALSE(app.LoadStringTable(L"German", TRUE));
    EXPECT_FALSE(app.LoadStringTable(L"Unlisted", FALSE));
    EXPECT_STREQ(LoadStringW(L"Yes"), L"Yes, please");
    EXPECT_STREQ(LoadStringW(L"No"), L"No, thanks");

    EXPECT_TRUE(app.LoadStringTable(L"German", FALSE));
    EXPECT_STREQ(LoadStringW(L"Yes"), L"Ja");
    // Replacing drops the English strings, and de.xml has no "No", so the id itself comes back.
    EXPECT_STREQ(LoadStringW(L"No"), L"No");

    // This folder holds no language table of its own: the list becomes empty, but strings already
    // loaded remain.
    app.SetLanguageDir(dir.Path());
    EXPECT_EQ(app.GetLanguageTable()->GetLanguageCount(), 0U);
    EXPECT_STREQ(LoadStringW(L"Yes"), L"Ja");
}

TEST_F(WinAppLanguageTest, AFileOutsideTheLanguageFolderDoesNotLoad)
{
    EXPECT_FALSE(app.LoadStringTable(L"Outside", FALSE));
    EXPECT_STREQ(LoadStringW(L"Yes"), L"Yes");
}

}  // namespace
}  // namespace Tarn::Mirel
