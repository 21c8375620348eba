/*
 * Runs the reader and the writer over real files in a temporary folder. Parse writes its text to a
 * file, loads it and flattens the tree into one line, so a single comparison covers names,
 * attributes, order and nesting. What the writer saves is read back through the same outline. Each
 * test gets a fresh fixture, but within a test the reader and writer are reused, so a later load
 * or document must not be affected by an earlier one.
 */
#include <tarn/bases/Xml.h>

#include "support/TempDir.h"

#include <gmock/gmock.h>

#include <fstream>

namespace Tarn {
namespace {

/// The element and all below it, as name[attribute=value]{children}.
std::wstring Outline(XmlReader& reader, XmlReader::Element* element)
{
    std::wstring text;
    reader.GetElement(element, text);
    std::wstring name;
    std::wstring value;
    // GetAttribute returns false once the attributes run out, which ends the loop. For elements, a
    // null name matches any.
    for (auto* a = reader.GetFirstAttribute(element); reader.GetAttribute(a, name, value);
         a = reader.NextAttribute(a))
        text.append(L"[").append(name).append(L"=").append(value).append(L"]");
    for (auto* child = reader.ChildElement(element, nullptr); child;
         child = reader.NextElement(child, nullptr))
        text += L'{' + Outline(reader, child) + L'}';
    return text;
}

class XmlTest : public testing::Test {
protected:
    std::wstring OutlineOf(const std::filesystem::path& path)
    {
        return reader.Load(path) ? Outline(reader, reader.GetRootElement()) : L"refused";
    }

    std::wstring Parse(std::string_view text) { return OutlineOf(dir.WriteText(L"in.xml", text)); }

    Testing::TempDir dir;
    XmlReader reader;
    XmlWriter writer;
};

TEST_F(XmlTest, WalksElementsOnlyAndResolvesEscapes)
{
    // Text, comments and CDATA leave no trace in the outline. Attribute values keep their blanks
    // and tabs, and a repeated attribute is kept in its place, not refused.
    EXPECT_EQ(Parse("<?xml version='1.0'?>\n<!-- c --><a x=' 1\t2 ' y='&lt;&amp;&quot;&#x416;&#10;' x='3'>"
                    "text<b/><!-- c --><![CDATA[<no/>]]><c><d/></c></a>\n"),
              L"a[x= 1\t2 ][y=<&\"Ж\n][x=3]{b}{c{d}}");

    XmlReader::Element* named = reader.ChildElement(reader.GetRootElement(), L"c");
    EXPECT_EQ(Outline(reader, named), L"c{d}");
    // The search starts after the given element, so b does not find itself.
    EXPECT_EQ(reader.NextElement(reader.ChildElement(reader.GetRootElement(), nullptr), L"b"), nullptr);
}

TEST_F(XmlTest, ReadsUtf8AndUtf16)
{
    // The wide text starts with a byte order mark, which becomes part of both UTF-16 forms. UTF-8
    // is tried with and without one.
    const std::wstring wide = L"\uFEFF<a v='Ж日😀'/>";
    const std::string littleEndian(reinterpret_cast<const char*>(wide.data()), wide.size() * sizeof(wchar_t));
    std::string bigEndian = littleEndian;
    for (std::size_t i = 0; i < bigEndian.size(); i += 2)
        std::swap(bigEndian[i], bigEndian[i + 1]);

    for (const std::string& bytes :
         {std::string("<a v='Ж日😀'/>"), std::string("\uFEFF<a v='Ж日😀'/>"), littleEndian, bigEndian})
        EXPECT_EQ(Parse(bytes), L"a[v=Ж日😀]");
}

TEST_F(XmlTest, LeavesDeclaredEntitiesUnresolved)
{
    // The file lies beside the document, so a reader that did follow the entity would find it and
    // its text would show in the outline.
    dir.WriteText(L"secret.txt", "secret");
    EXPECT_EQ(Parse("<!DOCTYPE a [<!ENTITY e SYSTEM 'secret.txt'>]><a v='&e;'/>"), L"a[v=&e;]");
}

TEST_F(XmlTest, RefusesMissingTruncatedAndMalformedFiles)
{
    const std::string whole = "<?xml version='1.0'?><a v='1'><b w='2'/></a>";
    // Every shorter beginning is tried, from the empty file to the one that lacks just the last
    // character.
    for (std::size_t length = 0; length < whole.size(); ++length)
        EXPECT_EQ(Parse(whole.substr(0, length)), L"refused") << whole.substr(0, length);
    for (const char* text : {"<a></b>", "<a v=1/>", "<a/><b/>", "text<a/>", "<a/>text", "text"})
        EXPECT_EQ(Parse(text), L"refused") << text;

    // A good load first gives the reader a tree, which each failed load below must drop.
    ASSERT_EQ(Parse(whole), L"a[v=1]{b[w=2]}");
    for (const std::filesystem::path& path :
         {dir / L"missing.xml", dir.Path(), std::filesystem::path(L"NUL")}) {
        EXPECT_FALSE(reader.Load(path));
        EXPECT_EQ(reader.GetRootElement(), nullptr);
    }
}

TEST_F(XmlTest, ReadsBackWhatWasWritten)
{
    for (const auto& [encoding, start] : {std::pair("utf-8", "<?xml"), std::pair("UTF-16", "\xFF\xFE<")}) {
        // The second value of v replaces the first. EndDocument closes c and the root, which are
        // both still open.
        ASSERT_TRUE(writer.BeginDocument(encoding) && writer.BeginElement(L"Ж") &&
                    writer.BeginElement(L"b") && writer.WriteAttribute(L"v", 1) &&
                    writer.WriteAttribute(L"v", -20) && writer.EndElement() && writer.BeginElement(L"c") &&
                    writer.EndDocument() && writer.Save(dir / L"out.xml"));
        EXPECT_EQ(OutlineOf(dir / L"out.xml"), L"Ж{b[v=-20]}{c}");
        EXPECT_THAT(dir.Read(L"out.xml"), testing::StartsWith(start));
    }
}

TEST_F(XmlTest, TheWriterRefusesCallsOutOfTurn)
{
    EXPECT_FALSE(writer.BeginDocument("koi8-r"));
    // The refused encoding left no document to add to.
    EXPECT_FALSE(writer.BeginElement(L"a"));

    ASSERT_TRUE(writer.BeginDocument("utf-8"));
    EXPECT_FALSE(writer.WriteAttribute(L"v", 1));
    EXPECT_FALSE(writer.EndElement());
    // A document without a root element can't be saved.
    EXPECT_FALSE(writer.Save(dir / L"out.xml"));

    ASSERT_TRUE(writer.BeginElement(L"a") && writer.EndElement());
    EXPECT_FALSE(writer.BeginElement(L"secondRoot"));

    writer.Close();
    EXPECT_FALSE(writer.Save(dir / L"out.xml"));
}

TEST_F(XmlTest, AFailedSaveLeavesTheOldFileAndNoOther)
{
    const std::filesystem::path path = dir.WriteText(L"out.xml", "<old/>");
    ASSERT_TRUE(writer.BeginDocument("utf-8") && writer.BeginElement(L"new"));
    {
        // While this stream is open Windows won't let the file be replaced, so the save fails at
        // its last step. The block closes it before the file is read again.
        const std::ifstream blocksTheReplacement(path);
        EXPECT_FALSE(writer.Save(path));
    }
    EXPECT_FALSE(writer.Save(dir / L"missing\\out.xml"));
    EXPECT_EQ(dir.Read(L"out.xml"), "<old/>");
    // The old file must be the only entry, with no partly written one left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

}  // namespace
}  // namespace Tarn
