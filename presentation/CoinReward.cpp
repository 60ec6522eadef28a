#include "presentation/CoinReward.h"

#include "common/GameState.h"
#include "common/SoundEffect.h"
#include "common/Tags.h"
#include "platform/core/EngineSettings.h"
#include "platform/core/Time.h"

namespace {
constexpr float kOpeningTime = 1.0f;
constexpr float kCoinInterval = 0.2f;
constexpr float kLinger = 1.0f;
// A flight lasts 1 / 2.8 s of game time.
constexpr float kFlightSpeed = 2.8f;
}  // namespace

void CoinReward::Awake() {
    targetPoint = GameObject::FindWithTag(Tags::kDummyCoinCollectionTarget);
    anim = GetComponent<Animator>();
}

void CoinReward::Start() { StartRoutine(MoveCoins()); }

Routine CoinReward::MoveCoins() {
    co_await Seconds(kOpeningTime);
    // From here on the coins are moved by their flights, not by the animation.
    if (anim) anim->enabled = false;
    for (const Ref<GameObject>& coin : coins) {
        co_await Seconds(kCoinInterval);
        StartRoutine(MoveCoinCo(coin));
    }
    co_await Seconds(kLinger);
    Destroy(gameObject());
}

Routine CoinReward::MoveCoinCo(Ref<GameObject> _c) {
    if (!_c) co_return;
    Vector3 start = _c->transform().position();
    // With reduced motion nothing flies: the coin is at the counter at once.
    float t = EngineSettings::Current().reducedMotion ? 1 : 0;
    if (t >= 1 && targetPoint) {
        const Vector3 goal = targetPoint->transform().position();
        _c->transform().SetPosition({goal.x, goal.y, start.z});
    }
    while (t < 1) {
        t += kFlightSpeed * Time::DeltaTime();
        // The counter may move; the coin ends on wherever it is now.
        Vector3 goal = targetPoint ? targetPoint->transform().position() : start;
        if (!_c) co_return;
        _c->transform().SetPosition(
            {Mathf::SmoothStep(start.x, goal.x, t), Mathf::SmoothStep(start.y, goal.y, t), start.z});
        co_await NextFrame();
    }
    PlaySfx(Sfx::kCoinArrives);
}
