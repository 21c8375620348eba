#include <mirel/FontResource.h>

#include "framework/resources/Allocation.h"
#include "framework/resources/OwningMap.h"

#include <mirel/WinApp.h>

namespace Tarn::Mirel {
namespace {

CFont* FontOrCopy(CFont* font, int copy)
{
    if (!font || !copy)
        return font;

    auto duplicate = UnlessOutOfMemory([] { return std::make_unique<CFont>(); });
    LOGFONTW description{};
    if (duplicate && ::GetObjectW(font->GetSafeHandle(), sizeof description, &description) != 0)
        duplicate->CreateFontIndirectW(&description);
    return duplicate.release();
}

}  // namespace

FontResourcePool::FontResourcePool() = default;

FontResourcePool::~FontResourcePool()
{
    RemoveAllFonts();
}

int FontResourcePool::AddFont(std::uint64_t id, CFont* font, int isDefault)
{
    if (!font || m_fonts.contains(id))
        return 0;
    m_fonts[id].reset(font);
    if (isDefault)
        m_defaultFont = font;
    return 1;
}

CFont* FontResourcePool::GetFont(std::uint64_t id, int copy) const
{
    return FontOrCopy(FindOwned(m_fonts, id), copy);
}

CFont* FontResourcePool::GetDefaultFont(int copy) const
{
    return FontOrCopy(m_defaultFont, copy);
}

void FontResourcePool::RemoveFont(std::uint64_t id)
{
    if (FindOwned(m_fonts, id) == m_defaultFont)
        m_defaultFont = nullptr;
    m_fonts.erase(id);
}

void FontResourcePool::RemoveAllFonts()
{
    m_defaultFont = nullptr;
    RemoveAllOwned(m_fonts);
}

FontResource::FontResource() = default;

FontResource::~FontResource()
{
    RemoveAllFonts();
}

int FontResource::AddFont(std::uint64_t slot, std::uint64_t poolFontId)
{
    Entry* entry = AddEntry(slot);
    if (entry)
        entry->poolFontId = poolFontId;
    return entry != nullptr;
}

int FontResource::AddFont(std::uint64_t slot, CFont* font)
{
    Entry* entry = AddEntry(slot);
    if (entry)
        entry->ownFont.reset(font);
    return entry != nullptr;
}

CFont* FontResource::GetFont(std::uint64_t slot) const
{
    const auto found = m_entries.find(slot);
    if (found == m_entries.end())
        return nullptr;
    const Entry& entry = found->second;
    return entry.poolFontId ? FindPoolFont(*entry.poolFontId) : entry.ownFont.get();
}

std::uint64_t FontResource::GetFontResource(std::uint64_t slot) const
{
    const auto found = m_entries.find(slot);
    return found == m_entries.end() ? NoPoolFont : found->second.poolFontId.value_or(NoPoolFont);
}

void FontResource::RemoveFont(std::uint64_t slot)
{
    m_entries.erase(slot);
}

void FontResource::RemoveAllFonts()
{
    RemoveAllOwned(m_entries);
}

void FontResource::SetFontResourcePool(FontResourcePool* pool)
{
    m_pool = pool;
}

FontResource::Entry* FontResource::AddEntry(std::uint64_t slot)
{
    return m_entries.contains(slot) ? nullptr : UnlessOutOfMemory([&] { return &m_entries[slot]; });
}

CFont* FontResource::FindPoolFont(std::uint64_t id) const
{
    if (CFont* font = m_pool ? m_pool->GetFont(id, FALSE) : nullptr)
        return font;
    WinApp* app = GetApp();
    return app ? app->GetFontResourcePool()->GetFont(id, FALSE) : nullptr;
}

}  // namespace Tarn::Mirel
