// Drives the toolkit with seeded random input. Usage: soak gallery|hostile SEED EVENTS
//
// The events come in rounds, each with windows and a seed of its own, so that a failure is repeated quickly.

#include "soak/Levels.h"
#include "soak/RandomUser.h"
#include "soak/Scene.h"
#include "soak/Vigil.h"
#include "support/HeapUse.h"
#include "support/StaticControlRecords.h"

#include <algorithm>
#include <iostream>
#include <utility>

using namespace Tarn::Testing;

namespace {

/// The hostile host's rounds are short, so that a short run still gives each subject several rounds of seeds
/// of their own: the 10,000 hostile events of the CI run give each five or six. scripts/soak shares the
/// rounds out by the same lengths.
std::uint64_t EventsPerRound(const std::string& mode)
{
    return mode == "gallery" ? 250 : 60;
}
constexpr int RepeatsToProveALeak = 5;
/// Room for the MFC layer's wrappers of foreign handles, whose pools fill slowly up to their bound.
constexpr long long WrapperPoolBytes = 96 * 1024;

bool editWasCreated = false;

LRESULT CALLBACK NoteEdits(int code, WPARAM window, LPARAM lParam)
{
    std::wstring name(16, L'\0');
    if (code == HCBT_CREATEWND && GetClassNameW(reinterpret_cast<HWND>(window), name.data(), name.size()))
        editWasCreated |= _wcsicmp(name.c_str(), L"Edit") == 0;
    return CallNextHookEx(nullptr, code, window, lParam);
}

class Soak {
public:
    explicit Soak(std::string mode)
        : m_mode(std::move(mode)), m_roundLength(EventsPerRound(m_mode)),
          m_scene(m_mode == "gallery" ? MakeGalleryScene() : MakeHostileScene())
    {
        SetWindowsHookExW(WH_CBT, NoteEdits, nullptr, GetCurrentThreadId());
        m_peaks.ownBytes += WrapperPoolBytes;
    }

    bool Run(std::uint64_t seed, std::uint64_t events)
    {
        const std::uint64_t rounds = (events + m_roundLength - 1) / m_roundLength;
        const std::uint64_t warmUp = (rounds + 3) / 4;
        Levels warm;
        bool sound = true;
        for (std::uint64_t round = 0; round < rounds; ++round) {
            sound &= RunWithoutLeak(seed + round);
            if (round + 1 == warmUp)
                warm = m_levels;
        }
        std::cout << m_mode << ": " << rounds * m_roundLength << " events from seed " << seed
                  << "\n  after a quarter: " << warm << "\n  at the end:      " << m_levels << std::endl;
        return sound;
    }

private:
    /// The system keeps much from its first use: a cursor, a glyph, the print spooler. So a round that sets a
    /// new peak is run again, and only one that does so every time leaks.
    bool RunWithoutLeak(std::uint64_t seed)
    {
        Levels before;
        for (int run = 0; run <= RepeatsToProveALeak; ++run) {
            before = m_levels;
            RunRound(seed);
            if (!RaisePeaks())
                return true;
        }
        std::cout << "Leak in " << m_round << "\n  before: " << before << "\n  after:  " << m_levels
                  << std::endl;
        return false;
    }

    void RunRound(std::uint64_t seed)
    {
        Dice dice(seed);
        editWasCreated = false;
        m_round = m_scene->Open(seed % m_scene->VariantCount(), dice) + ". To repeat it: scripts/soak " +
                  std::to_string(seed) + ' ' + std::to_string(m_roundLength) + ' ' + m_mode;
        Note(m_round);
        {
            RandomUser user(dice, [this] { return m_scene->Target(); });
            for (std::uint64_t event = 0; event < m_roundLength; ++event) {
                m_scene->Tend();
                user.Act();
                SignOfLife();
            }
        }
        m_scene->Close();
        PumpMessages();
        m_levels = Levels::Now(m_staticRecords);
    }

    /// Whether a peak rose for which the toolkit may be to blame.
    bool RaisePeaks()
    {
        const auto raise = [](long long& peak, long long level) {
            return std::exchange(peak, std::max(peak, level)) < level;
        };
        const bool gdi = raise(m_peaks.gdiObjects, m_levels.gdiObjects);
        const bool own = raise(m_peaks.ownBytes, m_levels.ownBytes);
        const bool system = raise(m_peaks.systemBytes, m_levels.systemBytes);
        // Wine's edit control never frees its word-break tables and script caches.
        return gdi || own || (system && !editWasCreated);
    }

    std::string m_mode;
    std::uint64_t m_roundLength;
    std::unique_ptr<Scene> m_scene;
    std::string m_round;
    StaticControlRecords m_staticRecords;
    Levels m_levels = Levels::Now(m_staticRecords);
    Levels m_peaks = m_levels;
};

}  // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc == 4 ? argv[1] : "";
    if (mode != "gallery" && mode != "hostile") {
        std::cout << "Usage: soak gallery|hostile SEED EVENTS\n";
        return EXIT_FAILURE;
    }
    StartVigil();
    try {
        return Soak(mode).Run(std::stoull(argv[2]), std::stoull(argv[3])) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const HeapWalkError& error) {
        FailNow(error.what());
        return EXIT_FAILURE;
    }
}
