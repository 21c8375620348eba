#include <mirel/ColorTable.h>

#include "framework/resources/UserColorXml.h"
#include "framework/resources/XmlWalk.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace Tarn::Mirel {
namespace {

constexpr std::array<COLORREF, ColorTable::BuiltInColorCount> BuiltInColors = {
    0xFFFFFF, 0x000000, 0xC1C1C1, 0x606060, 0xA8A8A8, 0x373737, 0x675500, 0x262626, 0xA78A03, 0x3F3400,
    0x1A1602, 0x262002, 0x7D6700, 0xBEB800, 0x0000FF, 0xFF4E00, 0xA49F0A, 0xD30014, 0x191919, 0xAAF2FF,
    0x362D00, 0x555555, 0x919191, 0x554600, 0xE7E7E7, 0xFFF5C1, 0xE6E6E6, 0x303030, 0xA7943E,
};

int NumberAttribute(XmlReader& reader, XmlReader::Element* element, std::wstring_view name, int whenAbsent)
{
    const std::optional<std::wstring> text = FindAttribute(reader, element, name);
    return text ? _wtoi(text->c_str()) : whenAbsent;
}

COLORREF ReadRgb(XmlReader& reader, XmlReader::Element* rgb)
{
    const auto component = [&](std::wstring_view name) {
        return static_cast<BYTE>(NumberAttribute(reader, rgb, name, MAXBYTE));
    };
    return RGB(component(L"R"), component(L"G"), component(L"B"));
}

void ReadAppColor(XmlReader& reader, XmlReader::Element* appColor, std::map<int, COLORREF>& colors)
{
    for (XmlReader::Element* color : ChildrenNamed(reader, appColor, L"Color")) {
        if (!reader.GetFirstAttribute(color))
            continue;
        const int number = NumberAttribute(reader, color, L"Index", 0);
        for (XmlReader::Element* rgb : ChildrenNamed(reader, color, L"RGB"))
            colors[number] = ReadRgb(reader, rgb);
    }
}

void WriteColor(XmlWriter& writer, int number, COLORREF color)
{
    if (!writer.BeginElement(L"Color"))
        return;
    writer.WriteAttribute(L"Index", number);
    if (writer.BeginElement(L"RGB")) {
        writer.WriteAttribute(L"R", GetRValue(color));
        writer.WriteAttribute(L"G", GetGValue(color));
        writer.WriteAttribute(L"B", GetBValue(color));
        writer.EndElement();
    }
    writer.EndElement();
}

}  // namespace

ColorTable::ColorTable()
{
    SetDefault();
}

ColorTable::~ColorTable() = default;

void ColorTable::SetDefault()
{
    Colors colors;
    for (int number = 0; number < BuiltInColorCount; ++number)
        colors[number] = BuiltInColors[number];
    Replace(std::move(colors));
}

int ColorTable::LoadColorTable(const std::wstring& path)
{
    UserColorXmlReader reader;
    XmlReader::Element* first = reader.Load(path) ? reader.GetRootElement() : nullptr;
    if (!first)
        return 0;

    Colors colors;
    for (XmlReader::Element* appColor : SiblingsNamed(reader, first, L"AppColor"))
        ReadAppColor(reader, appColor, colors);
    Replace(std::move(colors));
    return 1;
}

int ColorTable::SaveColorTable(const std::wstring& path) const
{
    UserColorXmlWriter writer;
    if (!writer.BeginRootDocument())
        return 0;

    if (writer.BeginElement(L"AppColor")) {
        writer.WriteAttribute(L"Counter", BuiltInColorCount);
        Colors colors = Snapshot();
        for (int number = 0; number < BuiltInColorCount; ++number)
            WriteColor(writer, number, colors[number]);
        writer.EndElement();
    }
    writer.EndDocument();
    return writer.Save(path) != 0;
}

std::uint64_t ColorTable::GetColorCount() const
{
    const CsLocker locker(m_lock);
    return m_colors.size();
}

COLORREF ColorTable::GetColor(unsigned int number) const
{
    const CsLocker locker(m_lock);
    const auto found = m_colors.find(static_cast<int>(number));
    return found != m_colors.end() ? found->second : 0;
}

void ColorTable::Replace(Colors colors)
{
    const CsLocker locker(m_lock);
    m_colors.swap(colors);
}

ColorTable::Colors ColorTable::Snapshot() const
{
    const CsLocker locker(m_lock);
    return m_colors;
}

}  // namespace Tarn::Mirel
