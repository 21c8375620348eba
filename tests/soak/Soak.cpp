// Drives the toolkit with seeded random input. Usage: soak gallery|hostile SEED EVENTS
//
// The events come in rounds, each with windows and a seed of its own, so that a failure is repeated quickly.

#include "soak/RandomUser.h"
#include "soak/Scene.h"
#include "soak/Vigil.h"
#include "support/GdiLeakCheck.h"

#include <algorithm>
#include <cstdio>

using namespace Tarn::Testing;

namespace {

constexpr std::uint64_t EventsPerRound = 250;
/// Room for what the system caches on first use: glyphs, cursors, the tables of a dialog that opens late.
constexpr long long HeapSlackBytes = 64 * 1024;

/// The system lends device contexts from a cache, which grows with the most that were ever in use at once.
int CountGdiObjectsWithFullCache()
{
    std::vector<HDC> borrowed(128);
    std::ranges::generate(borrowed, [] { return GetDC(nullptr); });
    const int count = CountGdiObjects();
    for (const HDC dc : borrowed)
        ReleaseDC(nullptr, dc);
    return count;
}

struct Levels {
    int gdiObjects = CountGdiObjectsWithFullCache();
    long long heapBytes = HeapBytesInUse();
};

void RunRound(Scene& scene, const std::string& mode, std::uint64_t seed)
{
    Dice dice(seed);
    const std::string shown = scene.Open(seed % scene.VariantCount(), dice);
    Note(shown + ". To repeat it: scripts/soak " + std::to_string(seed) + ' ' +
         std::to_string(EventsPerRound) + ' ' + mode);
    {
        RandomUser user(dice);
        for (std::uint64_t event = 0; event < EventsPerRound; ++event) {
            scene.Tend();
            user.Act();
            SignOfLife();
        }
    }
    scene.Close();
    PumpMessages();
}

bool Soak(Scene& scene, const std::string& mode, std::uint64_t seed, std::uint64_t events)
{
    const std::uint64_t rounds = (events + EventsPerRound - 1) / EventsPerRound;
    const std::uint64_t warmUp = std::min(rounds, std::max(rounds / 4, scene.VariantCount()));
    for (std::uint64_t round = 0; round < warmUp; ++round)
        RunRound(scene, mode, seed + round);
    const Levels warm;
    for (std::uint64_t round = warmUp; round < rounds; ++round)
        RunRound(scene, mode, seed + round);
    const Levels end;

    std::printf("%s: %llu events from seed %llu. After %llu of them and at the end: %d and %d GDI objects, "
                "%lld and %lld heap bytes.\n",
                mode.c_str(), rounds * EventsPerRound, seed, warmUp * EventsPerRound, warm.gdiObjects,
                end.gdiObjects, warm.heapBytes, end.heapBytes);
    return end.gdiObjects <= warm.gdiObjects && end.heapBytes <= warm.heapBytes + HeapSlackBytes;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc == 4 ? argv[1] : "";
    if (mode != "gallery" && mode != "hostile") {
        std::puts("Usage: soak gallery|hostile SEED EVENTS");
        return EXIT_FAILURE;
    }
    StartVigil();
    const auto scene = mode == "gallery" ? MakeGalleryScene() : MakeHostileScene();
    return Soak(*scene, mode, std::stoull(argv[2]), std::stoull(argv[3])) ? EXIT_SUCCESS : EXIT_FAILURE;
}
