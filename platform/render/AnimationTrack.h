#pragma once
// The keyframes of one animation state, written by scene authors as text:
//
//   "t=0 pos=0,0,0 scale=1 alpha=0; t=0.3 scale=1.2 alpha=1; t=0.5 pos=0,0.2 scale=1"
//
// Keyframes are separated by ';', each starts with its time t (seconds from the
// start of the state, never earlier than the keyframe before). The other keys:
//   pos=X,Y[,Z]    offset from the object's own local position
//   scale=S | X,Y[,Z]  multiplies the local scale the object had when the state began
//   rot=DEGREES    added to the local z rotation
//   alpha=A        fades the object and its children (multiplies their colours when drawn)
// Each key is interpolated linearly between the keyframes that name it and holds
// its first and last value outside them; a key no keyframe names is left alone.
// Numbers are read as every number a person writes is (ParseFloat): "nan", "inf"
// and hex floats are mistakes, as they are anywhere else in a scene.
#include <string>
#include <vector>

#include "platform/core/Fields.h"
#include "platform/core/Math.h"

// One sampled moment of a track; has* is false for keys the track never names.
struct AnimationPose {
    bool hasPosition = false, hasScale = false, hasRotation = false, hasAlpha = false;
    Vector3 position;
    Vector3 scale = Vector3::One();
    float rotation = 0;
    float alpha = 1;
};

class AnimationTrack {
public:
    AnimationTrack() = default;
    // Parses the text; a mistake leaves the track empty and Problem() explains it.
    AnimationTrack(const std::string& text);
    AnimationTrack(const char* text) : AnimationTrack(std::string(text)) {}

    const std::string& Text() const { return text_; }
    // What is wrong with the text, or "" when it parsed.
    const std::string& Problem() const { return problem_; }
    // The time of the last keyframe (0 without keyframes).
    float EndTime() const { return endTime_; }
    AnimationPose Sample(float time) const;

private:
    template <class V>
    struct Key {
        float time;
        V value;
    };
    void Parse();
    void ParseKeyframe(const std::string& keyframe, int number, float& lastTime);
    // A pos, scale, rot or alpha key of a keyframe at `time`; false (with the
    // problem set) when it is unknown or has the wrong count of numbers.
    bool AddKey(const std::string& where, const std::string& key, const std::string& value, const std::vector<float>& n,
                float time);
    bool Wants(const std::string& where, const std::string& key, const std::string& value, const std::vector<float>& n,
               size_t lo, size_t hi);

    std::string text_, problem_;
    std::vector<Key<Vector3>> position_, scale_;
    std::vector<Key<float>> rotation_, alpha_;
    float endTime_ = 0;
};

// Scene files give each track as a string; a mistake stops the load with its place.
template <>
struct FieldIO<AnimationTrack> {
    static void Read(FieldReader& r, AnimationTrack& v) {
        std::string text;
        r.Read(text);
        v = AnimationTrack(text);
        if (!v.Problem().empty()) r.Fail(v.Problem());
    }
    static void Copy(AnimationTrack& dst, const AnimationTrack& src, const RefRemap&) { dst = src; }
};
