/*
 * Checks SkinResource and SkinResourcePool through images whose bitmaps write into a shared
 * CallLog, so drawing and deletion show up as an ordered list of entries. Each test starts with a
 * pool that holds resource 1 and fills its numbered slots. The log is declared before the pool and
 * so outlives it, which gives an image deleted together with the pool a place to write.
 */
#include <mirel/SkinResource.h>

#include "BitmapFixtures.h"
#include "support/Pixels.h"

#include <gmock/gmock.h>

namespace Tarn::Mirel {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

class SkinResourceTest : public testing::Test {
protected:
    SkinImage* Image(const char* name) { return new SkinStaticImage(new LoggingBitmap(log, name, 4, 3)); }

    CallLog log;
    SkinResourcePool pool;
    SkinResource& resource = *pool.AddResource(1);
};

TEST_F(SkinResourceTest, ARefusedOrRemovedImageIsTheCallers)
{
    EXPECT_FALSE(resource.AddImage(5, nullptr));
    EXPECT_TRUE(resource.AddImage(5, Image("first")));
    // A refused image stays with the caller, so the unique_ptr has to free it. If the resource
    // kept the pointer as well, it would be deleted twice.
    const std::unique_ptr<SkinImage> refused(Image("second"));
    EXPECT_FALSE(resource.AddImage(5, refused.get()));

    SkinImage* first = resource.GetImage(5);
    const std::unique_ptr<SkinImage> removed(resource.RemoveImage(5, FALSE));
    EXPECT_EQ(removed.get(), first);
    EXPECT_FALSE(resource.IsExistImage(5));
    // With FALSE the removed image is handed back, and an empty slot gives null.
    EXPECT_FALSE(resource.RemoveImage(5, FALSE));
    // Both images are still held by the unique_ptrs here, so no deletion may have been logged yet.
    EXPECT_THAT(log, IsEmpty());

    resource.AddImage(5, Image("third"));
    EXPECT_FALSE(resource.RemoveImage(5, TRUE));
    EXPECT_THAT(log, ElementsAre("~third"));
}

TEST_F(SkinResourceTest, QueriesReachTheImageOfTheSlot)
{
    // A left part of 2 by 5 and a centre of 1 by 6, with no right part. The whole image therefore
    // measures 2 + 1 = 3 wide and max(5, 6) = 6 high.
    resource.AddImage(0, new SkinHorzResizableImage(new LoggingBitmap(log, "l", 2, 5),
                                                    new LoggingBitmap(log, "c", 1, 6), nullptr));
    resource.AddImage(~0ULL, new SkinColorImage(Colors::Red));

    // Values that no query would give, to show that a failed query leaves its output arguments
    // alone.
    int width = -1;
    int height = -1;
    COLORREF color = Colors::Blue;
    EXPECT_FALSE(resource.GetImageSize(7, width, height));
    EXPECT_FALSE(resource.GetImageSize(7, SkinImage::PosLeft, width, height));
    EXPECT_FALSE(resource.GetColor(7, color));
    EXPECT_FALSE(resource.GetColor(0, color));
    EXPECT_EQ(std::tuple(width, height, color), std::tuple(-1, -1, Colors::Blue));
    EXPECT_EQ(resource.GetImageWidth(7), 0);

    EXPECT_TRUE(resource.GetColor(~0ULL, color));
    EXPECT_TRUE(resource.GetImageSize(0, width, height));
    EXPECT_EQ(std::tuple(width, height, color), std::tuple(3, 6, Colors::Red));
    EXPECT_TRUE(resource.GetImageSize(0, SkinImage::PosLeft, width, height));
    EXPECT_EQ(std::tuple(width, height), std::tuple(2, 5));
    EXPECT_EQ(std::tuple(resource.GetImageWidth(0), resource.GetImageHeight(0)), std::tuple(3, 6));
    EXPECT_EQ(std::tuple(resource.GetImageWidth(0, SkinImage::PosLeft),
                         resource.GetImageHeight(0, SkinImage::PosLeft)),
              std::tuple(2, 5));

    CDC dc;
    EXPECT_FALSE(resource.DrawImage(7, dc, {0, 0, 9, 9}, 50));
    EXPECT_TRUE(resource.DrawImage(0, dc, {0, 0, 9, 9}, 50));
    // Of the nine columns the left part takes its own two, and the centre fills the other 7 from x
    // = 2. The draw on the empty slot 7 logs nothing.
    EXPECT_THAT(log, ElementsAre("l Draw 0 0 50", "c Horz 2 0 7 50"));
}

TEST_F(SkinResourceTest, CopiesAreDeepAndLeaveOutWhatCannotBeCopied)
{
    resource.AddImage(0, Image("a"));
    resource.AddImage(1, Image(LoggingBitmap::Uncopyable));
    EXPECT_TRUE(resource.AddImage(2, &resource, 0));
    EXPECT_FALSE(resource.AddImage(2, &resource, 0));
    // Slot 1 holds the bitmap that cannot be copied, so slot 3 stays empty. The next two calls
    // fail on an empty source slot and on a missing source.
    EXPECT_FALSE(resource.AddImage(3, &resource, 1));
    EXPECT_FALSE(resource.AddImage(3, &resource, 9));
    EXPECT_FALSE(resource.AddImage(3, nullptr, 0));

    // A clone needs a free id and an existing source: 1 is taken, and 9 does not exist.
    EXPECT_FALSE(pool.NewCloneResource(1, 1));
    EXPECT_FALSE(pool.NewCloneResource(9, 2));
    const SkinResource* clone = pool.NewCloneResource(1, 2);
    ASSERT_EQ(pool.GetResource(2), clone);
    // Emptying the source shows that the clone has images of its own. It holds slots 0 and 2,
    // since slot 1 could not be copied.
    resource.RemoveAllImages();
    EXPECT_EQ(resource.GetImageCount(), 0U);
    EXPECT_EQ(clone->GetResourceId(), 2U);
    EXPECT_EQ(clone->GetImageCount(), 2U);
    EXPECT_EQ(clone->GetImageWidth(2), 4);
}

TEST_F(SkinResourceTest, ThePoolDeletesByAscendingIdAndSlot)
{
    EXPECT_FALSE(pool.AddResource(1));
    pool.AddResource(7)->AddImage(0, Image("removed"));
    // TRUE deletes the resource with its image and returns null. That frees id 7 for the next
    // line.
    EXPECT_FALSE(pool.RemoveResource(7, TRUE));
    pool.AddResource(7)->AddImage(0, Image("d"));
    resource.AddImage(8, Image("c"));
    resource.AddImage(2, Image("b"));
    pool.AddResource(0)->AddImage(9, Image("a"));

    pool.RemoveAllResources();
    // The images were added in the order d, c, b, a. Deletion goes by resource id first and slot
    // second: 0/9, 1/2, 1/8, 7/0.
    EXPECT_THAT(log, ElementsAre("~removed", "~a", "~b", "~c", "~d"));
    EXPECT_FALSE(pool.GetResource(1));
}

TEST_F(SkinResourceTest, AResourceTakenOutOfThePoolLivesOn)
{
    resource.AddImage(0, Image("a"));
    EXPECT_EQ(pool.RemoveResource(1, FALSE), &resource);
    EXPECT_FALSE(pool.GetResource(1));
    EXPECT_EQ(resource.GetImageWidth(0), 4);
}

}  // namespace
}  // namespace Tarn::Mirel
