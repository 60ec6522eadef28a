/*
 * Plays one career level per call: starts an engine, presses the level's button on the career map,
 * then lets the bot move until the session finishes or the time runs out. The table owns what a
 * game runs on, and the waits of both the bot and the pointer come down to its frame loop.
 * Progress is stored between starting the engine and loading the map, so that the map finds the
 * level open. Payments and refusals are counted from log lines while frames run; money, penalties
 * and stars are read after the last move.
 */
#include "balance/BalanceGame.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "app/FirstScene.h"
#include "app/GameRegistry.h"
#include "app/PointerDriver.h"
#include "balance/BalanceBot.h"
#include "common/GameState.h"
#include "common/PrefKeys.h"
#include "game/CareerProgress.h"
#include "menus/MissionButtonController.h"
#include "platform/EngineComponents.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/PointerTracker.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/RectTransform.h"
#include "platform/scene_io/SceneManager.h"

namespace {
// The candy a player with candy has bought in the shop before the level.
constexpr int kBoughtCandy = 10;
// A career level's button loads the game half a second after the tap.
constexpr int kFramesToOpenTheGame = 40;

class Table {
public:
    explicit Table(uint32_t seed) {
        Boot boot;
        boot.seed = seed;
        boot.prefs = &prefs_;
        boot.registerGame = RegisterGame;
        engine_ = StartEngine(boot);
        // The log tells what the screen showed in passing: payments and refusals.
        Log::SetSink([this](const std::string& line) {
            // A payment needs both the prefix and a slash in the line, and a refusal must match
            // the whole text, so rewording either log line would leave its count at 0.
            if (line.starts_with("FinalMoney: ") && line.find('/') != std::string::npos) ++paid;
            if (line == "Order is not correct.") ++refused;
        });
    }
    int paid = 0, refused = 0;
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The pointer is set before the step so that this frame already sees it; 60 frames
            // make one second of game time.
            engine_->world().SetPointer(tracker_.NextFrame());
            engine_->world().Step(1.0f / 60);
        }
    }
    PointerDriver& pointer() { return pointer_; }

private:
    MemoryPrefStore prefs_;  // outlives the engine that uses it
    std::unique_ptr<Engine> engine_;
    PointerTracker tracker_;
    PointerDriver pointer_{tracker_, [this] {
                               Frames(1);
                               return true;
                           }};
};

std::string Where(int level) { return "career level " + std::to_string(level) + ": "; }

// Opens the map with the level unlocked and taps its button; returns the button's numbers.
const MissionButtonController& OpenLevel(Table& t, int level) {
    LoadSceneWithPlayers("LevelSelection");
    t.Frames(1);
    const std::string name = "MissionButton-" + std::to_string(level);
    GameObject* button = GameObject::Find(name);
    auto* mission = button ? button->GetComponent<MissionButtonController>() : nullptr;
    auto* rect = button ? button->GetComponent<RectTransform>() : nullptr;
    if (!mission || !rect) throw std::runtime_error(Where(level) + "the career map has no " + name);
    const Rect r = rect->ScreenRect();
    t.pointer().Press({r.x + r.width / 2, r.y + r.height / 2});
    t.pointer().Release();
    return *mission;
}
}  // namespace

LevelResult PlayLevel(int level, uint32_t seed, const BalancePace& pace) {
    Table table(seed);
    Prefs::SetInt(PrefKeys::kUserLevelAdvance, level - 1);
    if (pace.candy) Prefs::SetInt(PrefKeys::kAvailableCandy, kBoughtCandy);
    if (pace.taps) Prefs::SetInt(PrefKeys::kTapToPlaceState, 1);
    LevelResult result;
    result.level = level;
    result.seed = seed;
    {
        // The goal and limit are copied here because the reference points into the map scene, and
        // the next frames replace that scene with the game.
        const MissionButtonController& mission = OpenLevel(table, level);
        result.goal = mission.missionTarget;
        result.limit = mission.missionTime;
    }
    table.Frames(kFramesToOpenTheGame);
    if (SceneManager::ActiveSceneName() != "Game")
        throw std::runtime_error(Where(level) + "the tap on its button did not open the game");

    BalanceBot bot(
        table.pointer(), [&](int n) { table.Frames(n); }, pace);
    // With a limit of 140 s, play stops at 142 s even if the session never reports its end. The
    // check falls between moves, so a move under way still runs to its end.
    const float until = static_cast<float>(result.limit) + 2;
    while (!Session().gameIsFinished && Time::SinceSceneLoad() < until) bot.Act();

    result.money = Session().wallet.totalMoneyMade();
    result.paid = table.paid;
    result.refused = table.refused;
    result.thrown = Session().wallet.totalPenalties();
    // Level 3 starts with 2 stored and counts as won only when the session has finished and the
    // stored value has reached 3.
    result.won = Session().gameIsFinished && Prefs::GetInt(PrefKeys::kUserLevelAdvance) >= level;
    if (result.won) {
        // Stars depend on the time left: a goal met at 88 s of 140 s is rated on 52 s. A lost game
        // keeps 0 for both fields.
        result.timeToGoal = Prefs::GetFloat(PrefKeys::LevelKey(level));
        result.stars = CareerProgress::StarsFor(static_cast<float>(result.limit) - result.timeToGoal);
    }
    return result;
}
