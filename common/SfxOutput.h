#pragma once
// Where a sound effect is played: the run's effect player, without knowing it.
class SfxOutput {
public:
    virtual ~SfxOutput() = default;
    // Plays effect `sfxID` (see SoundEffect.h); an id without a clip plays nothing.
    virtual void PlaySfx(int sfxID) = 0;
};
