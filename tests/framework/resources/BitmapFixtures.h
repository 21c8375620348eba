#pragma once

#include <mirel/SkinImage.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace Tarn::Testing {

/// The library's bitmap for a file or a handle, got the way a host gets one; null when it does not load.
template <class Kind = Mirel::SkinStaticImage, class Source>
std::unique_ptr<Mirel::SkinBitmap> BitmapOf(const Source& source)
{
    return std::unique_ptr<Mirel::SkinBitmap>(Kind(source).RemoveBitmap(Mirel::SkinImage::PosWhole, FALSE));
}

using CallLog = std::vector<std::string>;

/// A host's own bitmap, which logs how it is drawn ("name Horz x y width alpha") and when it is deleted
/// ("~name").
class LoggingBitmap : public Mirel::SkinBitmap {
public:
    LoggingBitmap(CallLog& log, std::string name, int width, int height)
        : m_log(log), m_name(std::move(name)), m_size{width, height}
    {}
    ~LoggingBitmap() override { m_log.push_back('~' + m_name); }

    int Load(HBITMAP) override { return 0; }
    int Load(const std::wstring&) override { return 0; }
    void Unload() override {}
    int IsLoaded() override { return 1; }
    SkinBitmap* Clone() override
    {
        return m_name == Uncopyable ? nullptr : new LoggingBitmap(m_log, m_name, m_size.cx, m_size.cy);
    }

    int GetWidth() override { return m_size.cx; }
    int GetHeight() override { return m_size.cy; }
    void GetSize(int& width, int& height) override
    {
        std::tie(width, height) = std::pair(m_size.cx, m_size.cy);
    }

    void Draw(HDC, int x, int y, int alpha) override { Log("Draw", x, y, alpha); }
    void DrawHorz(HDC, int x, int y, int width, int alpha) override { Log("Horz", x, y, width, alpha); }
    void DrawVert(HDC, int x, int y, int height, int alpha) override { Log("Vert", x, y, height, alpha); }
    void DrawArea(HDC, int x, int y, int width, int height, int alpha) override
    {
        Log("Area", x, y, width, height, alpha);
    }

    /// A bitmap of this name fails to copy itself.
    static constexpr const char* Uncopyable = "uncopyable";

private:
    template <class... Numbers>
    void Log(const char* operation, Numbers... numbers)
    {
        m_log.push_back(((m_name + ' ' + operation) + ... + (' ' + std::to_string(numbers))));
    }

    CallLog& m_log;
    std::string m_name;
    SIZE m_size;
};

}  // namespace Tarn::Testing
