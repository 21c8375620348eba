// The entry of every test program. CTest runs one source file's tests at a time: PROGRAM NameTest.cpp

#include <gmock/gmock.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// Joins the matching tests as "Suite.Test:" entries. Only the file name is compared, so `source`
// must come without folders. With no match, "-*" shuts out every test, where an empty text would
// not say so.
std::string FilterForSource(const std::filesystem::path& source)
{
    std::string filter;
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const testing::TestSuite& suite = *unit.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const testing::TestInfo& test = *suite.GetTestInfo(t);
            if (std::filesystem::path(test.file()).filename() == source)
                filter += std::string(suite.name()) + '.' + test.name() + ':';
        }
    }
    return filter.empty() ? "-*" : filter;
}

}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    // InitGoogleMock has taken its own flags out of argv, so what is left is the source name.
    if (argc > 1)
        GTEST_FLAG_SET(filter, FilterForSource(argv[1]));

    const int result = RUN_ALL_TESTS();
    // A mistyped name would otherwise pass, having run nothing.
    if (testing::UnitTest::GetInstance()->test_to_run_count() == 0) {
        std::puts("No test was run.");
        return 1;
    }
    return result;
}
