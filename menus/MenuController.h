#pragma once
// The main menu: shows the coins the player owns, and makes sure the menus run
// at normal speed whatever scene came before.
#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/render/Text.h"

class MenuController : public Behaviour {
public:
    Ref<Text> playerCoinsUI;  // shows the stored coins

    static void Describe(FieldBuilder<MenuController>& f) { f.Field("playerCoinsUI", &MenuController::playerCoinsUI); }

    void Awake() override;
};
