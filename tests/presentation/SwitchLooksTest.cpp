// The sound and music switches of the menu's settings as a player taps them: off, each
// shows its own picture, never the other's, and on again its own on picture.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/render/Image.h"
#include "tests/support/GameScene.h"
#include "tests/support/MenuScreens.h"

namespace {
using namespace menu_screens;

std::string PictureOf(const std::string& switchName) {
    Transform* icon = GameObject::Find(switchName)->transform().Find("Icon");
    return icon ? icon->gameObject()->GetComponent<Image>()->sprite.texture : "";
}

TEST(SwitchLooks, SoundAndMusicShowDistinctPicturesWhenOff) {
    GameScene h;
    StartApplication(h);
    h.Click("Button-Settings");
    const std::string soundOn = PictureOf("Switch-Sound"), musicOn = PictureOf("Switch-Music");
    EXPECT_EQ(soundOn, "glyph:🔊");
    EXPECT_EQ(musicOn, "glyph:🎵");

    h.Click("Switch-Sound");
    h.Click("Switch-Music");
    ASSERT_EQ(TextOf("Switch-Sound"), "Off");
    ASSERT_EQ(TextOf("Switch-Music"), "Off");
    const std::string soundOff = PictureOf("Switch-Sound"), musicOff = PictureOf("Switch-Music");
    EXPECT_EQ(soundOff, "glyph:🔇");
    EXPECT_EQ(musicOff, "glyph:🔕");
    EXPECT_NE(soundOff, musicOff) << "sound off and music off look alike";

    // The looks come with the stored state when the menu opens again.
    h.Click("Button-CloseSettings");
    ClickAndWait(h, "Button-LoadShop");
    ClickAndWait(h, "Button-LoadMenu");
    h.Frames(1);
    h.Click("Button-Settings");
    EXPECT_EQ(PictureOf("Switch-Sound"), soundOff);
    EXPECT_EQ(PictureOf("Switch-Music"), musicOff);

    h.Click("Switch-Sound");
    h.Click("Switch-Music");
    EXPECT_EQ(PictureOf("Switch-Sound"), soundOn);
    EXPECT_EQ(PictureOf("Switch-Music"), musicOn);
}

}  // namespace
