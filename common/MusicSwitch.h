#pragma once
// The run's music, switched on and off by the music button.
class MusicSwitch {
public:
    virtual ~MusicSwitch() = default;
    virtual void ToggleMusic() = 0;
};
