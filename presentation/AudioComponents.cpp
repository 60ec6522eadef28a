/*
 * Ties the audio components to the text names they are registered under. Renaming a class does not
 * require changing its string.
 */
#include "game/GameRegistry.h"
#include "platform/core/ComponentRegistry.h"
#include "presentation/ButtonStateController.h"
#include "presentation/MusicPlayer.h"
#include "presentation/SfxPlayer.h"

void RegisterAudioComponents() {
    ComponentRegistry::Register<MusicPlayer>("MusicPlayer");
    ComponentRegistry::Register<SfxPlayer>("SfxPlayer");
    ComponentRegistry::Register<ButtonStateController>("ButtonStateController");
}
