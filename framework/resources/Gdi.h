#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace Tarn::Mirel {

struct GdiObjectDeleter {
    void operator()(HGDIOBJ object) const { ::DeleteObject(object); }
};

/// Owns a bitmap, brush, font, pen or region: GdiHandle<HPEN>.
template <class Handle>
using GdiHandle = std::unique_ptr<std::remove_pointer_t<Handle>, GdiObjectDeleter>;

/// Owns a memory device context compatible with another one (null: with the screen).
class MemoryDC {
public:
    explicit MemoryDC(HDC compatibleWith) : m_dc(::CreateCompatibleDC(compatibleWith)) {}
    ~MemoryDC() { ::DeleteDC(m_dc); }
    MemoryDC(const MemoryDC&) = delete;
    MemoryDC& operator=(const MemoryDC&) = delete;

    operator HDC() const { return m_dc; }

private:
    HDC m_dc;
};

/// Selects an object into a device context for a scope. A null object leaves the selection as it is.
class SelectScope {
public:
    SelectScope(HDC dc, HGDIOBJ object) : m_dc(dc), m_previous(object ? ::SelectObject(dc, object) : nullptr)
    {}

    /// For the wrappers: CFont*, CBrush*, CBitmap*.
    template <class Wrapper, class = decltype(&Wrapper::GetSafeHandle)>
    SelectScope(HDC dc, Wrapper* object) : SelectScope(dc, object ? object->GetSafeHandle() : nullptr)
    {}

    ~SelectScope()
    {
        if (m_previous)
            ::SelectObject(m_dc, m_previous);
    }

    SelectScope(const SelectScope&) = delete;
    SelectScope& operator=(const SelectScope&) = delete;

private:
    HDC m_dc;
    HGDIOBJ m_previous;
};

/// Puts back everything that a scope changes in a device context: clipping, origin, colours, selections.
class SaveScope {
public:
    explicit SaveScope(HDC dc) : m_dc(dc), m_state(::SaveDC(dc)) {}
    ~SaveScope() { ::RestoreDC(m_dc, m_state); }
    SaveScope(const SaveScope&) = delete;
    SaveScope& operator=(const SaveScope&) = delete;

private:
    HDC m_dc;
    int m_state;
};

}  // namespace Tarn::Mirel
