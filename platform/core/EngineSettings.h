#pragma once
// The player's choices the engine itself honours, whatever the game shows: how
// large text is drawn and whether things may move on their own. The game fills
// them from its stored settings; the draw list builder and the animator read
// them every frame. They belong to the current Engine, so every run (and every
// test's engine) starts from the defaults.
struct EngineSettings {
    // Multiplies the line height of every text label, UI Text and world TextMesh
    // alike; 1 draws them at the size their scene gives.
    float textScale = 1;
    // Animators hold still what would move, scale or turn on its own: a looping
    // state shows its first pose, a one-shot state its last pose at once; fades
    // still run their course. false plays every track as written.
    bool reducedMotion = false;

    // The current Engine's settings.
    static EngineSettings& Current();
};
