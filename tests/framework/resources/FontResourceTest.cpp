/*
 * Checks who owns a font and how it is found, first in a pool keyed by number, then through slots
 * that hold either a font or a pool key. An accepted AddFont takes over the raw pointer from
 * NewFont; a refused one leaves it with the caller, so those fonts sit in a unique_ptr. HeightOf
 * asks GDI whether a handle still names a live font.
 */
#include <mirel/FontResource.h>

#include "support/BareApp.h"

#include <gtest/gtest.h>

namespace Tarn::Mirel {
namespace {

CFont* NewFont(LONG height = 12)
{
    LOGFONTW description{};
    description.lfHeight = height;
    auto font = std::make_unique<CFont>();
    font->CreateFontIndirectW(&description);
    return font.release();
}

/// 0 for a font that has been deleted.
LONG HeightOf(HGDIOBJ font)
{
    // GetObjectW leaves the structure untouched for a dead handle, so the zeroed height is what
    // comes back.
    LOGFONTW description{};
    ::GetObjectW(font, sizeof description, &description);
    return description.lfHeight;
}

TEST(FontResourcePoolTest, TheDefaultIsTheLastOneAcceptedUntilItIsRemoved)
{
    FontResourcePool pool;
    EXPECT_FALSE(pool.GetDefaultFont(TRUE));
    EXPECT_FALSE(pool.AddFont(1, nullptr, TRUE));
    EXPECT_TRUE(pool.AddFont(1, NewFont(), TRUE));
    EXPECT_TRUE(pool.AddFont(2, NewFont(), TRUE));
    EXPECT_TRUE(pool.AddFont(3, NewFont(), FALSE));
    const std::unique_ptr<CFont> refused(NewFont());
    EXPECT_FALSE(pool.AddFont(1, refused.get(), TRUE));

    // Font 2 replaced 1 as the default and 3 came without the flag, so neither this removal nor
    // the unknown key 99 may change it.
    pool.RemoveFont(1);
    pool.RemoveFont(99);
    ASSERT_TRUE(pool.GetDefaultFont(FALSE));
    EXPECT_EQ(pool.GetDefaultFont(FALSE), pool.GetFont(2, FALSE));
    pool.RemoveFont(2);
    EXPECT_FALSE(pool.GetDefaultFont(FALSE));

    pool.AddFont(2, NewFont(), TRUE);
    pool.RemoveAllFonts();
    EXPECT_FALSE(pool.GetDefaultFont(FALSE));
    EXPECT_FALSE(pool.GetFont(3, FALSE));
}

TEST(FontResourcePoolTest, ACopyOutlivesThePoolsFont)
{
    auto pool = std::make_unique<FontResourcePool>();
    pool->AddFont(1, NewFont(31), TRUE);
    const HGDIOBJ original = pool->GetFont(1, FALSE)->GetSafeHandle();
    // TRUE yields a copy that the caller must delete, FALSE the pool's own font.
    const std::unique_ptr<CFont> copy(pool->GetFont(1, TRUE));
    const std::unique_ptr<CFont> defaultCopy(pool->GetDefaultFont(TRUE));

    pool.reset();
    EXPECT_EQ(HeightOf(original), 0);
    EXPECT_EQ(HeightOf(copy->GetSafeHandle()), 31);
    EXPECT_EQ(HeightOf(defaultCopy->GetSafeHandle()), 31);
}

TEST(FontResourceTest, AReferenceIsLookedUpEachTimeInItsOwnPoolAndThenInTheApplications)
{
    constexpr std::uint64_t FontId = 7;
    FontResource fonts;
    EXPECT_TRUE(fonts.AddFont(0, FontId));
    EXPECT_EQ(fonts.GetFontResource(0), FontId);
    EXPECT_FALSE(fonts.GetFont(0));

    Testing::BareApp app;
    FontResourcePool pool;
    fonts.SetFontResourcePool(&pool);
    EXPECT_FALSE(fonts.GetFont(0));
    app.GetFontResourcePool()->AddFont(FontId, NewFont(20), FALSE);
    EXPECT_EQ(HeightOf(fonts.GetFont(0)->GetSafeHandle()), 20);
    pool.AddFont(FontId, NewFont(30), FALSE);
    // Both pools now hold key 7; 30 rather than 20 shows that its own pool goes first and that no
    // earlier result was kept.
    EXPECT_EQ(HeightOf(fonts.GetFont(0)->GetSafeHandle()), 30);

    fonts.RemoveFont(0);
    EXPECT_FALSE(fonts.GetFont(0));
    EXPECT_EQ(HeightOf(pool.GetFont(FontId, FALSE)->GetSafeHandle()), 30);
}

TEST(FontResourceTest, AnOwnFontOccupiesItsSlotAndDiesWithIt)
{
    FontResource fonts;
    CFont* own = NewFont();
    const HGDIOBJ handle = own->GetSafeHandle();
    EXPECT_TRUE(fonts.AddFont(0, own));
    // A null font still takes the slot, so the later AddFont to slot 1 is refused although GetFont
    // returns null.
    EXPECT_TRUE(fonts.AddFont(1, nullptr));

    const std::unique_ptr<CFont> refused(NewFont());
    EXPECT_FALSE(fonts.AddFont(0, 7));
    EXPECT_FALSE(fonts.AddFont(1, refused.get()));
    EXPECT_EQ(fonts.GetFont(0), own);
    EXPECT_FALSE(fonts.GetFont(1));
    EXPECT_EQ(fonts.GetFontResource(0), ~0ULL);
    EXPECT_EQ(fonts.GetFontResource(2), ~0ULL);

    fonts.RemoveAllFonts();
    EXPECT_EQ(HeightOf(handle), 0);
}

}  // namespace
}  // namespace Tarn::Mirel
