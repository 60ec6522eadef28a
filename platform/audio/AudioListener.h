#pragma once
// The global output volume: pausing the game sets it to 0, resuming to 1. It
// scales everything the device plays, on top of each source's own volume.
class AudioListener {
public:
    static void SetVolume(float volume);  // clamped to 0..1
    static float Volume();
};
