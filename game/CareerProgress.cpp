/*
 * Turns remaining time into stars and records a career win in the preference store. Advance and
 * SaveWinTime each read the level id from the store, so it must still be the played level's when
 * they run.
 */
#include "game/CareerProgress.h"

#include <limits>
#include <string>

#include "common/Coins.h"
#include "common/PrefKeys.h"
#include "common/StarRule.h"
#include "common/StoredCount.h"
#include "platform/prefs/Prefs.h"

int CareerProgress::StarsFor(float secondsLeft) {
    // Highest limit first: 45 s left misses 60, passes 30 and gives 2.
    if (secondsLeft >= StarRule::kThreeStarsSecondsLeft) return 3;
    if (secondsLeft >= StarRule::kTwoStarsSecondsLeft) return 2;
    if (secondsLeft > 0) return 1;
    return 0;
}

void CareerProgress::Advance() {
    const int level = Prefs::GetInt(PrefKeys::kCareerLevelId);
    const int passed = Prefs::GetInt(PrefKeys::kUserLevelAdvance);
    // With 3 stored, winning level 4 stores 4; replaying level 2 changes nothing.
    if (passed < level) Prefs::SetInt(PrefKeys::kUserLevelAdvance, passed + 1);
}

void CareerProgress::PayPrize() {
    Prefs::SetInt(PrefKeys::kPlayerMoney,
                  Coins::Add(StoredCount::Read(PrefKeys::kPlayerMoney), Prefs::GetInt(PrefKeys::kCareerPrize)));
}

void CareerProgress::SaveWinTime(float secondsSinceLoad) {
    const std::string key = PrefKeys::LevelKey(Prefs::GetInt(PrefKeys::kCareerLevelId));
    // A level never won reads as no time at all, so its first win is kept.
    const float best = Prefs::GetFloat(key, std::numeric_limits<float>::infinity());
    if (best <= secondsSinceLoad) return;
    Prefs::SetFloat(key, secondsSinceLoad);
}
