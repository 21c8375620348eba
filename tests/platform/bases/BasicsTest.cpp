/*
 * Checks a lock between two threads, generated ids, the folder of the running program and the two
 * conversions of wide text, each on its own and with no shared state.
 */
#include <tarn/bases/Cs.h>
#include <tarn/bases/Guid.h>
#include <tarn/bases/Path.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <thread>

namespace Tarn {
namespace {

TEST(CsTest, KeepsOtherThreadsOut)
{
    constexpr int rounds = 2000;
    const Cs lock;
    int count = 0;
    const auto work = [&] {
        for (int i = 0; i < rounds; ++i) {
            const CsLocker locker(lock);
            const int before = count;
            // Yielding between the read and the write invites the other thread in, so a lock that
            // admitted both would lose increments and leave the count below 4000.
            std::this_thread::yield();
            count = before + 1;
        }
    };
    std::thread other(work);
    work();
    other.join();
    EXPECT_EQ(count, 2 * rounds);
}

TEST(GuidTest, GeneratedIdsAreDistinctAndNotNull)
{
    Guid id;
    EXPECT_TRUE(id.None());
    EXPECT_FALSE((Guid{0, 1}.None()));

    std::set<Guid> ids;
    for (int i = 0; i < 1000; ++i) {
        id.Generate();
        ASSERT_FALSE(id.None());
        ASSERT_TRUE(ids.insert(id).second);
    }
}

TEST(PathTest, TheModuleFolderHoldsTheProgram)
{
    std::wstring dir;
    GetModuleDir(dir);
    EXPECT_FALSE(dir.ends_with(L'\\'));
    EXPECT_TRUE(std::filesystem::exists(dir + L"\\platform_tests.exe"));
}

TEST(PathTest, NeitherFormLosesAScript)
{
    // Cyrillic, a Chinese character and an emoji that takes two UTF-16 units must all survive,
    // whatever the locale passed in.
    EXPECT_EQ(tcs_to_wcs(L"C:\\Ж\\日😀.png", std::locale()), L"C:\\Ж\\日😀.png");
    EXPECT_EQ(tcs_to_mbs(L"C:\\Ж\\日😀.png", std::locale()), "C:\\Ж\\日😀.png");
    EXPECT_EQ(tcs_to_mbs(L"", std::locale()), "");
}

}  // namespace
}  // namespace Tarn
