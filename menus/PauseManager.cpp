#include "menus/PauseManager.h"

#include "common/GameState.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

void PauseManager::Awake() {
    Session().pauseManager = Ref<PauseManager>(this);
    Session().isPaused = false;
    Time::SetTimeScale(1);
}

void PauseManager::OnDestroy() {
    if (Session().pauseManager.RawUnchecked() == this) Session().pauseManager = nullptr;
}

void PauseManager::PauseGame() {
    Log::Write("Game is Paused...");
    // Pausing an already paused game (the window losing focus while the pause
    // panel is up) must not save the frozen scale, or resuming would leave the
    // game frozen with no panel to resume it from.
    if (!Session().isPaused) savedTimeScale = Time::TimeScale();
    Session().isPaused = true;
    Time::SetTimeScale(0);
    AudioListener::SetVolume(0);
}

void PauseManager::UnPauseGame() {
    Log::Write("Unpause");
    Session().isPaused = false;
    Time::SetTimeScale(savedTimeScale);
    AudioListener::SetVolume(1);
}
