#pragma once
// The coins that pop up where a customer paid: after the effect's own opening
// animation they fly one by one to the coin counter (tag
// "DummyCoinCollectionTarget"), each landing with a clink, and the effect
// removes itself a second after the last one left.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/render/Animator.h"

class CoinReward : public Behaviour {
public:
    // The coins, in the order they fly.
    std::vector<Ref<GameObject>> coins;

    static void Describe(FieldBuilder<CoinReward>& f) { f.Field("coins", &CoinReward::coins); }

    void Awake() override;
    void Start() override;

    Routine MoveCoins();
    Routine MoveCoinCo(Ref<GameObject> _c);

private:
    Ref<GameObject> targetPoint;
    Ref<Animator> anim;
};
