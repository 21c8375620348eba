#pragma once

#include <mirel/Export.h>

#include <afxwin.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

namespace Tarn::Mirel {

/// Owns fonts by id, one of which may be the default font. The application object has one.
class MIREL_API FontResourcePool {
public:
    FontResourcePool();
    FontResourcePool(const FontResourcePool&) = delete;
    FontResourcePool& operator=(const FontResourcePool&) = delete;
    virtual ~FontResourcePool();

    /// Takes the font over; an earlier default stays as an ordinary font. 0 when the font is null or the id
    /// is in use; the font then stays the caller's.
    int AddFont(std::uint64_t id, CFont* font, int isDefault);

    /// The pool's own font or, with `copy`, a new one like it that the caller owns. Null when there is none.
    CFont* GetFont(std::uint64_t id, int copy) const;
    CFont* GetDefaultFont(int copy) const;

    /// Deletes the font. If it was the default, there is no default afterwards.
    void RemoveFont(std::uint64_t id);
    void RemoveAllFonts();

private:
    std::map<std::uint64_t, std::unique_ptr<CFont>> m_fonts;
    CFont* m_defaultFont = nullptr;
};

/// The font slot for all text of a widget or control that names no font slots of its own.
inline constexpr std::uint64_t TextFontSlot = 0;

/// The fonts of one widget, window or control, in numbered slots. A slot holds a font of its own or the id of
/// a pool font. The id is looked up on each use, so replacing a pool font restyles all that refer to it.
class MIREL_API FontResource {
public:
    /// What GetFontResource gives for a slot that refers to no pool font.
    enum : std::uint64_t { NoPoolFont = ~std::uint64_t{0} };

    FontResource();
    FontResource(const FontResource&) = delete;
    FontResource& operator=(const FontResource&) = delete;
    virtual ~FontResource();

    /// Refers to a pool font, which need not exist yet. 0 when the slot is in use.
    int AddFont(std::uint64_t slot, std::uint64_t poolFontId);
    /// Takes the font over; a null font occupies the slot too. 0 when the slot is in use; the font then stays
    /// the caller's.
    int AddFont(std::uint64_t slot, CFont* font);

    /// Null when the slot is empty or no pool has the font it refers to. Never the caller's to delete.
    CFont* GetFont(std::uint64_t slot) const;
    /// The id of the pool font that the slot refers to, or NoPoolFont.
    std::uint64_t GetFontResource(std::uint64_t slot) const;

    /// Deletes a font of the slot's own; a pool font stays in its pool.
    void RemoveFont(std::uint64_t slot);
    void RemoveAllFonts();

    /// Sets a pool that is searched before the application's, or null for none. It stays the caller's.
    void SetFontResourcePool(FontResourcePool* pool);

private:
    struct Entry {
        std::optional<std::uint64_t> poolFontId;
        std::unique_ptr<CFont> ownFont;
    };

    /// Null when the slot is in use.
    Entry* AddEntry(std::uint64_t slot);
    CFont* FindPoolFont(std::uint64_t id) const;

    std::map<std::uint64_t, Entry> m_entries;
    FontResourcePool* m_pool = nullptr;
};

}  // namespace Tarn::Mirel
