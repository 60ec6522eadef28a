#pragma once
// Small helpers shared by the tests that play the real "Game" scene: writing the
// keys a level button writes, finding customers, making one customer with its
// template's fields changed before it wakes, and reading what sounded.
#include <functional>
#include <string>
#include <vector>

#include "common/PrefKeys.h"
#include "customers/CustomerController.h"
#include "game/MainGameController.h"
#include "platform/backends/headless/RecordingAudioDevice.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene_io/Templates.h"
#include "presentation/GameSounds.h"

namespace game_test {

// What a career level button leaves in the store before "Game" loads.
inline void SetCareerLevel(int goal, int seconds, const std::vector<int>& dishNumbers, bool candy) {
    Prefs::SetString(PrefKeys::kGameMode, "CAREER");
    Prefs::SetInt(PrefKeys::kCareerGoalBallance, goal);
    Prefs::SetInt(PrefKeys::kCareerAvailableTime, seconds);
    Prefs::SetInt(PrefKeys::kAvailableProducts, static_cast<int>(dishNumbers.size()));
    for (size_t slot = 0; slot < dishNumbers.size(); ++slot)
        Prefs::SetInt(PrefKeys::CareerProductKey(static_cast<int>(slot)), dishNumbers[slot]);
    Prefs::SetInt(PrefKeys::kCanUseCandy, candy ? 1 : 0);
}

inline MainGameController* Controller() {
    GameObject* o = GameObject::FindWithTag("GameController");
    return o ? o->GetComponent<MainGameController>() : nullptr;
}

// Customers that have not started to leave, in tag-search order.
inline std::vector<CustomerController*> Customers() {
    std::vector<CustomerController*> out;
    for (GameObject* o : GameObject::FindGameObjectsWithTag("customer"))
        if (auto* c = o->GetComponent<CustomerController>()) out.push_back(c);
    return out;
}

// A copy of a customer template placed as the controller would place it, with
// `setup` applied to its fields before the customer wakes and chooses its order.
inline CustomerController* SpawnCustomer(const std::string& templateName, Vector3 seat, int seatIndex = 0,
                                         const std::function<void(CustomerController&)>& setup = {}) {
    World& world = World::Current();
    world.BeginBuild();
    GameObject* copy = Instantiate(Templates::Get(templateName), Vector3(-5, seat.y, 0.2f));
    auto* customer = copy->GetComponent<CustomerController>();
    customer->mySeat = seatIndex;
    customer->destination = seat;
    if (setup) setup(*customer);
    world.EndBuild();
    world.AwakeTree(copy);
    return customer;
}

// Frames of exactly 1/64 s, so game times and tips come out as exact figures.
inline void StepExact(World& world, int frames) {
    for (int i = 0; i < frames; ++i) world.Step(1.0f / 64);
}

// The music player and the sound-effect player, as the "Init" scene makes them.
inline GameObject* AddAudioPlayers() { return Instantiate(Templates::Get("AudioPlayers")); }

// The effect ids played as one-shots so far, in order.
inline std::vector<int> EffectsPlayed(const RecordingAudioDevice& audio) {
    std::vector<int> ids;
    for (const AudioCall& call : audio.Of(AudioCall::Kind::PlayOneShot))
        for (int id = 0; id < GameSounds::kEffectCount; ++id)
            if (call.clip == GameSounds::EffectName(id)) ids.push_back(id);
    return ids;
}

inline bool Played(const RecordingAudioDevice& audio, int sfxID) {
    for (int id : EffectsPlayed(audio))
        if (id == sfxID) return true;
    return false;
}

}  // namespace game_test
