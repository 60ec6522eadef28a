#pragma once
// The player's comfort settings kept in the store (larger text, reduced motion),
// handed to the engine, which honours them in every scene (EngineSettings): the
// one place the stored keys become what the engine draws and animates.
namespace ComfortSettings {

// How much larger every text label is drawn when the player asks for larger text.
inline constexpr float kLargerTextScale = 1.3f;

// Fills the engine's settings from "LargerTextState" and "ReducedMotionState"
// (absent or 0: off).
void Apply();
// Applies them at every scene load, before the scene is built, so each scene
// opens as the player last set them. RegisterGame calls it as the engine starts.
void Install();

}  // namespace ComfortSettings
