#pragma once
// A sound held in memory as mono float samples. The game synthesises its clips at
// start-up and registers them by name; scenes refer to them by that name.
#include <string>
#include <vector>

struct AudioClip {
    static constexpr int kSampleRate = 44100;
    std::string name;
    std::vector<float> samples;  // mono, -1..1, at kSampleRate

    float Length() const { return static_cast<float>(samples.size()) / kSampleRate; }
};
