// The runtime is not exported, so all but the last test work on a copy that is compiled into this program.

#include "framework/resources/GdiplusRuntime.h"

#include "support/BareApp.h"
#include "support/Pixels.h"

#include <mirel/SkinImage.h>

#include <gtest/gtest.h>

#include <optional>

extern "C" {
LONG NTAPI LdrLockLoaderLock(ULONG flags, ULONG* state, ULONG_PTR* cookie);
LONG NTAPI LdrUnlockLoaderLock(ULONG flags, ULONG_PTR cookie);
}

namespace Tarn::Mirel {
namespace {

TEST(GdiplusRuntimeTest, KeepsRunningBetweenUsersAndStopsAfterTheLastOne)
{
    // The second round shows that the runtime can start again after a full stop.
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(GdiplusRuntime::IsRunning());
        // This temporary scope ends within the statement, yet the runtime stays up until Shutdown
        // is called.
        EXPECT_TRUE(GdiplusScope());
        EXPECT_TRUE(GdiplusRuntime::IsRunning());

        std::optional<GdiplusScope> image(std::in_place);
        // With a scope still alive, Shutdown only makes the stop due: new scopes still open, and
        // the end of the last one carries it out.
        GdiplusRuntime::Shutdown();
        EXPECT_TRUE(GdiplusScope());
        EXPECT_TRUE(GdiplusRuntime::IsRunning());
        image.reset();
        EXPECT_FALSE(GdiplusRuntime::IsRunning());
    }
}

TEST(GdiplusRuntimeTest, NeverStopsUnderTheLoaderLock)
{
    std::optional<GdiplusScope> image(std::in_place);

    ULONG_PTR cookie = 0;
    ASSERT_EQ(LdrLockLoaderLock(0, nullptr, &cookie), 0);
    // No user is left after the reset, but this thread holds the loader lock, so the stop is
    // skipped.
    GdiplusRuntime::Shutdown();
    image.reset();
    LdrUnlockLoaderLock(0, cookie);
    EXPECT_TRUE(GdiplusRuntime::IsRunning());

    // Releasing the lock does not make up for the skipped stop; it takes another call.
    GdiplusRuntime::Shutdown();
    EXPECT_FALSE(GdiplusRuntime::IsRunning());
}

// A crash or a hang while the program ends fails the run.
TEST(GdiplusRuntimeTest, AnImageMayOutliveTheApplicationObjectUntilTheProgramEnds)
{
    // Static, so that its destructor runs at program exit, long after the application object is
    // gone.
    static SkinScalableImage image;
    {
        const Testing::BareApp app;
        // Bitmap pixels keep blue in the lowest byte, so 0xFF0000 is red here, though as a
        // COLORREF it would be blue.
        const DWORD red[] = {0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000};
        HBITMAP handle = ::CreateBitmap(2, 2, 1, 32, red);
        image.LoadImageW(handle);
        ::DeleteObject(handle);
    }
    const Testing::Canvas canvas(5, 5);
    image.DrawImage(*CDC::FromHandle(canvas.Dc()), canvas.Rect(), NoAlpha);
    EXPECT_EQ(canvas.At({2, 2}), Testing::Colors::Red);
}

}  // namespace
}  // namespace Tarn::Mirel
