#pragma once
// The coin-pack screen: a chosen pack adds its coins at once (there is no
// payment step), and the screen reloads to show the new balance.
#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/render/Text.h"

class CoinpackProperties;

class MoneyController : public Behaviour {
public:
    Ref<Text> playerCoinUI;  // the coins owned

    static void Describe(FieldBuilder<MoneyController>& f) {
        f.Field("playerCoinUI", &MoneyController::playerCoinUI)
            .Handler("SelectCoinPack", &MoneyController::SelectCoinPack);
    }

    void Awake() override;

    // A pack button's handler; the scene passes the pack's number
    // ("MoneyController.SelectCoinPack:2"), which picks the pack in the scene.
    void SelectCoinPack(int packNumber);
    void SelectCoinPack(CoinpackProperties& cpp);

private:
    Routine SelectCoinPackCo(Ref<CoinpackProperties> cpp);

    int availableMoney = 0;
};
