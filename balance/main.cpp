// The balance bot's program: plays career levels headless at a given pace over
// several seeds and prints, per level, the wins, the money against the goal,
// the time to the goal and the stars (scripts/balance sweeps the paces).
//
//   bistro_balance [--levels 1-12] [--seeds 1-5] [--drag 1.2] [--read 0.5]
//                  [--parallel] [--candy] [--drinks-only | --idle] [--runs]
#include <cstdio>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "balance/BalanceGame.h"
#include "platform/core/NumberText.h"

namespace {
// Kept apart from 1, which means that a game failed to run, so a calling script can tell the two
// cases apart.
constexpr int kBadArguments = 2;

struct Options {
    // Both ranges include their ends, so the defaults play 12 levels with 5 seeds each, 60 games
    // in all.
    int firstLevel = 1, lastLevel = 12;
    uint32_t firstSeed = 1, lastSeed = 5;
    BalancePace pace;
    bool runs = false;  // one line per game instead of one per level
};

const char* const kUsage =
    "usage: bistro_balance [--levels A[-B]] [--seeds A[-B]] [--drag SECONDS] [--read SECONDS]\n"
    "                      [--parallel] [--candy] [--drinks-only | --idle] [--runs]\n";

// "3" or "3-7".
bool ReadRange(const std::string& text, int& first, int& last) {
    const size_t dash = text.find('-');
    // Without a dash the whole text is the first number and serves as both ends, so "3" gives 3 to
    // 3. "0-2" and "7-3" are refused, and a refusal leaves the caller's values untouched.
    const std::optional<int> a = ParseInt(text.substr(0, dash));
    const std::optional<int> b = dash == std::string::npos ? a : ParseInt(text.substr(dash + 1));
    if (!a || !b || *a < 1 || *b < *a) return false;
    first = *a;
    last = *b;
    return true;
}

bool ReadSeconds(const std::string& text, float& seconds) {
    const std::optional<float> s = ParseFloat(text);
    // Zero is accepted: the bot still spreads a drag over at least three frames, and a read time
    // of 0 waits for none.
    if (!s || *s < 0) return false;
    seconds = *s;
    return true;
}

std::optional<Options> ReadOptions(int argc, char** argv) {
    Options o;
    // Arguments apply from left to right and a later one replaces an earlier one, so with both
    // --drinks-only and --idle the last decides.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        const std::string value = hasValue ? argv[i + 1] : "";
        // The seeds are unsigned and the range reader fills ints, so they pass through these two.
        // They stay 0 when the range is refused, but then the options are discarded anyway.
        int a = 0, b = 0;
        bool ok = true;
        // The comma binds last: the result is stored first, then the index moves past the value so
        // that the loop does not read it as an option. The value was copied above, so the error
        // message can still show it.
        if (arg == "--levels") ok = hasValue && ReadRange(value, o.firstLevel, o.lastLevel), ++i;
        else if (arg == "--seeds") {
            ok = hasValue && ReadRange(value, a, b), ++i;
            o.firstSeed = a;
            o.lastSeed = b;
        } else if (arg == "--drag") ok = hasValue && ReadSeconds(value, o.pace.dragSeconds), ++i;
        else if (arg == "--read") ok = hasValue && ReadSeconds(value, o.pace.readSeconds), ++i;
        else if (arg == "--parallel") o.pace.parallel = true;
        else if (arg == "--candy") o.pace.candy = true;
        else if (arg == "--drinks-only") o.pace.style = BalancePace::Style::DrinksOnly;
        else if (arg == "--idle") o.pace.style = BalancePace::Style::Idle;
        else if (arg == "--runs") o.runs = true;
        else ok = false;
        if (!ok) {
            std::cerr << "bistro_balance: cannot use " << arg << (hasValue ? " " + value : "") << "\n" << kUsage;
            return std::nullopt;
        }
    }
    return o;
}

void PrintRun(const BalancePace& pace, const LevelResult& r) {
    // Tabs part the columns because the pace label itself contains spaces and commas. A lost game
    // shows 0.0 as its time to the goal.
    std::printf("%d\t%u\t%s\t%s\t%d\t%d\t%d\t%.1f\t%d\t%d\t%d\t%d\n", r.level, r.seed, pace.Describe().c_str(),
                r.won ? "won" : "lost", r.money, r.goal, r.limit, r.timeToGoal, r.stars, r.paid, r.refused, r.thrown);
}

// "mission 3  4/5 won  $310-$352 of $300 in 140 s  goal at 61-88 s  stars 3 3 2 2 0"
void PrintLevel(const std::vector<LevelResult>& runs) {
    // Needs at least one run, which holds because a range never ends before it starts. The goal
    // and limit come from the first run, as all runs here are of the same level.
    const LevelResult& first = runs.front();
    int wins = 0, least = first.money, most = first.money, paid = 0, refused = 0, thrown = 0;
    // The extreme start values give way to the first win, and they are printed only if there was
    // one.
    float soonest = 1e9f, latest = 0;
    std::string stars;
    for (const LevelResult& r : runs) {
        wins += r.won;
        least = std::min(least, r.money);
        most = std::max(most, r.money);
        // Lost games are kept out because their time is 0 and would always be the soonest.
        if (r.won) soonest = std::min(soonest, r.timeToGoal), latest = std::max(latest, r.timeToGoal);
        stars += " " + std::to_string(r.stars);
        paid += r.paid, refused += r.refused, thrown += r.thrown;
    }
    std::printf("mission %2d  %d/%zu won  $%d-$%d of $%d in %d s  ", first.level, wins, runs.size(), least, most,
                first.goal, first.limit);
    if (wins) std::printf("goal at %.0f-%.0f s ", soonest, latest);
    else std::printf("goal never met ");
    std::printf(" stars%s  (paid %d, refused %d, thrown %d)\n", stars.c_str(), paid, refused, thrown);
}
}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> o = ReadOptions(argc, argv);
    if (!o) return kBadArguments;
    // The heading is left out with --runs, so that standard output holds nothing but rows of the
    // same columns.
    if (!o->runs) std::printf("%s, %.1f s to read an order\n", o->pace.Describe().c_str(), o->pace.readSeconds);
    try {
        for (int level = o->firstLevel; level <= o->lastLevel; ++level) {
            std::vector<LevelResult> runs;
            for (uint32_t seed = o->firstSeed; seed <= o->lastSeed; ++seed) {
                runs.push_back(PlayLevel(level, seed, o->pace));
                if (o->runs) PrintRun(o->pace, runs.back());
            }
            if (!o->runs) PrintLevel(runs);
            // Output to a pipe or a file is buffered in blocks; flushing after each level shows
            // progress during a long sweep.
            std::fflush(stdout);
        }
    } catch (const std::runtime_error& e) {
        // One failed game ends the whole sweep. Levels already printed stay, but without --runs
        // the finished games of the failing level are lost, as their summary is only printed after
        // the last seed.
        std::cerr << "bistro_balance: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
