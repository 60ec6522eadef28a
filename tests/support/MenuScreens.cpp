/*
 * Looks up active objects by name, reads their text or button state, and moves a test between menu
 * scenes. A missing object or component is recorded as a test failure and a harmless value is
 * returned, so the test goes on instead of crashing on null.
 */
#include "tests/support/MenuScreens.h"

#include <gtest/gtest.h>

#include "common/Tags.h"
#include "platform/core/GameObject.h"
#include "platform/render/Button.h"
#include "platform/render/Text.h"
#include "platform/scene_io/SceneManager.h"

namespace menu_screens {

std::string TextOf(const std::string& name) {
    GameObject* o = GameObject::Find(name);
    EXPECT_NE(o, nullptr) << "no active object named " << name;
    if (!o) return "";
    if (auto* text = o->GetComponent<Text>()) return text->text;
    Transform* label = o->transform().Find("Label");
    auto* text = label ? label->gameObject()->GetComponent<Text>() : nullptr;
    EXPECT_NE(text, nullptr) << name << " shows no text";
    return text ? text->text : "";
}

bool Interactable(const std::string& name) {
    GameObject* o = GameObject::Find(name);
    auto* button = o ? o->GetComponent<Button>() : nullptr;
    EXPECT_NE(button, nullptr) << "no active button named " << name;
    return button && button->interactable;
}

std::string ActiveScene() { return SceneManager::ActiveSceneName(); }

void StartApplication(GameScene& h) {
    // "Init" is never opened while the players exist: the menu is then the way in.
    if (GameObject::FindWithTag(Tags::kMusicPlayer)) {
        // "Menu" is loaded directly here, so one frame is enough; the "Init" branch needs time to
        // reach the menu by itself.
        h.LoadAlone("Menu");
        h.Frames(1);
    } else {
        h.LoadAlone("Init");
        h.Seconds(0.2f);
    }
    // A failed ASSERT returns only from this helper; the calling test runs on.
    ASSERT_EQ(ActiveScene(), "Menu");
}

void ClickAndWait(GameScene& h, const std::string& button, float seconds) {
    h.Click(button);
    h.Seconds(seconds);
}

}  // namespace menu_screens
