#pragma once

#include <afxwin.h>

#include <objidl.h>

#include <gdiplus.h>

#include <memory>
#include <tuple>
#include <type_traits>

namespace Tarn::Mirel {

/// The flat interface of GDI+.
namespace Gdip = Gdiplus::DllExports;

/// The process-wide state of GDI+. Its first user starts it, and it keeps running between users.
class GdiplusRuntime {
public:
    /// Declares the library done with GDI+, which shuts down now or, if it is in use, after its last user.
    /// Shutting down waits for a thread, so it is left out where the caller holds the loader lock.
    /// A later user starts GDI+ again.
    static void Shutdown();

    static bool IsRunning();

private:
    friend class GdiplusScope;

    /// Counts one more user, unless GDI+ cannot be started.
    static bool Startup();
    static void Release();
};

/// Keeps GDI+ running. Declare one ahead of the GDI+ objects of a function or class, so that it outlives
/// them:
///
///     const GdiplusScope gdiplus;
///     if (!gdiplus)
///         return;
///     const auto graphics = MakeGdiplus(Gdip::GdipCreateFromHDC, dc);
class GdiplusScope {
public:
    GdiplusScope() : m_running(GdiplusRuntime::Startup()) {}
    GdiplusScope(const GdiplusScope&) = delete;
    GdiplusScope& operator=(const GdiplusScope&) = delete;
    ~GdiplusScope();

    /// False when GDI+ could not be started. The next scope tries again.
    explicit operator bool() const { return m_running; }

private:
    bool m_running;
};

struct GdiplusDeleter {
    void operator()(Gdiplus::GpBrush* brush) const { Gdip::GdipDeleteBrush(brush); }
    void operator()(Gdiplus::GpGraphics* graphics) const { Gdip::GdipDeleteGraphics(graphics); }
    void operator()(Gdiplus::GpImage* image) const { Gdip::GdipDisposeImage(image); }
    void operator()(Gdiplus::GpImageAttributes* attributes) const
    {
        Gdip::GdipDisposeImageAttributes(attributes);
    }
};

/// Owns an object of the flat interface.
template <class Object>
using GdiplusPtr = std::unique_ptr<Object, GdiplusDeleter>;

/// Calls a function of the flat interface that returns a new object in its last parameter. Null on failure;
/// the flat interface refuses null objects, so drawing code need not test each one.
template <class... Parameters, class... Arguments>
auto MakeGdiplus(Gdiplus::GpStatus(WINGDIPAPI* create)(Parameters...), Arguments... arguments)
{
    using Result = std::tuple_element_t<sizeof...(Parameters) - 1, std::tuple<Parameters...>>;
    using Object = std::remove_pointer_t<std::remove_pointer_t<Result>>;

    Object* created = nullptr;
    const Gdiplus::GpStatus status = create(arguments..., &created);
    GdiplusPtr<Object> object(created);
    if (status != Gdiplus::Ok)
        object.reset();
    return object;
}

constexpr Gdiplus::ARGB ToArgb(COLORREF color, BYTE alpha)
{
    return Gdiplus::ARGB{alpha} << 24 | GetRValue(color) << 16 | GetGValue(color) << 8 | GetBValue(color);
}

/// Image attributes that draw with a constant alpha; null when `alpha` asks for none.
GdiplusPtr<Gdiplus::GpImageAttributes> NewAlphaAttributes(int alpha);

}  // namespace Tarn::Mirel
