/*
 * Turns a track's text into separate key lists for position, scale, rotation and alpha, and
 * interpolates them into a pose for a given time. The constructor parses everything at once: ';'
 * parts the keyframes, whitespace parts the tokens of a keyframe, and each token but the time adds
 * an entry to its list. The first mistake sets problem_, which ends the parse and empties the
 * lists. Sampling only reads them, so a track can be sampled at any time in any order.
 */
#include "platform/render/AnimationTrack.h"

#include <optional>
#include <sstream>

#include "platform/core/NumberText.h"

namespace {
std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// "1,2.5,-3" -> numbers; false on anything that is not a plain list of numbers
// as ParseFloat reads them (so "nan", "inf" and hex floats are no numbers here).
bool ParseNumbers(const std::string& text, std::vector<float>& out) {
    out.clear();
    std::stringstream parts(text);
    std::string part;
    while (std::getline(parts, part, ',')) {
        std::optional<float> v = ParseFloat(part);
        if (!v) return false;
        out.push_back(*v);
    }
    // getline gives no empty last part for "1,2,", so a trailing comma has to be looked for here.
    // Testing out first keeps back() from being called on empty text.
    return !out.empty() && text.back() != ',';
}

template <class V>
V Lerp(const V& a, const V& b, float t);
template <>
float Lerp(const float& a, const float& b, float t) {
    return a + (b - a) * t;
}
template <>
Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return Vector3::Lerp(a, b, t);
}

// Needs at least one key, with times that never decrease. The loop gets to key i only when time is
// at or after key i - 1, so the first key later than time closes the segment.
template <class K>
auto SampleKeys(const std::vector<K>& keys, float time) {
    if (time <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const K& a = keys[i - 1];
        const K& b = keys[i];
        // With scale 1.2 at 0.3 and 1 at 0.5, time 0.4 is halfway and gives 1.1. The strict
        // comparison steps past two keys that share a time, so the divisor is never zero.
        if (time < b.time) return Lerp(a.value, b.value, (time - a.time) / (b.time - a.time));
    }
    return keys.back().value;
}
}  // namespace

AnimationTrack::AnimationTrack(const std::string& text) : text_(text) { Parse(); }

void AnimationTrack::Parse() {
    std::stringstream keyframes(text_);
    std::string keyframe;
    int number = 0;
    float lastTime = 0;
    while (problem_.empty() && std::getline(keyframes, keyframe, ';')) {
        keyframe = Trim(keyframe);
        if (keyframe.empty()) continue;  // allows a trailing ';'
        ParseKeyframe(keyframe, ++number, lastTime);
    }
    // Keys read before the mistake are dropped too, so a broken track samples like an empty one
    // instead of playing its first half.
    if (!problem_.empty()) {
        position_.clear();
        scale_.clear();
        rotation_.clear();
        alpha_.clear();
        endTime_ = 0;
        problem_ = "animation keys \"" + text_ + "\": " + problem_;
    }
}

// A space inside a list splits it: "pos=0, 0.2" fails at the token "pos=0,".
void AnimationTrack::ParseKeyframe(const std::string& keyframe, int number, float& lastTime) {
    const std::string where = "keyframe " + std::to_string(number) + " (\"" + keyframe + "\")";
    std::stringstream tokens(keyframe);
    std::string token;
    bool timed = false;
    float time = 0;
    std::vector<float> n;
    while (tokens >> token) {
        size_t eq = token.find('=');
        const std::string key = token.substr(0, eq);
        const std::string value = eq == std::string::npos ? "" : token.substr(eq + 1);
        if (eq == std::string::npos || !ParseNumbers(value, n)) {
            problem_ = where + ": \"" + token + "\" is not KEY=NUMBERS";
            return;
        }
        if (key != "t") {
            // AddKey stores the time with each value, so the time must be known before any other
            // key.
            if (!timed) {
                problem_ = where + " must start with its time, t=SECONDS";
                return;
            }
            if (!AddKey(where, key, value, n, time)) return;
            continue;
        }
        if (timed) {
            problem_ = where + " has two times";
            return;
        }
        if (!Wants(where, key, value, n, 1, 1)) return;
        time = n[0];
        // Keeps each list in the time order SampleKeys relies on. An equal time passes and makes a
        // jump.
        if (time < 0 || (number > 1 && time < lastTime)) {
            problem_ = where + ": t=" + value + " is before the keyframe ahead of it (or negative)";
            return;
        }
        timed = true;
    }
    lastTime = time;
    // Set even when the keyframe holds only a time, so a closing "t=2" makes the track longer
    // while the last values hold.
    endTime_ = time;
}

bool AnimationTrack::Wants(const std::string& where, const std::string& key, const std::string& value,
                           const std::vector<float>& n, size_t lo, size_t hi) {
    if (n.size() >= lo && n.size() <= hi) return true;
    problem_ = where + ": " + key + " takes " +
               (lo == hi ? std::to_string(lo) : std::to_string(lo) + " to " + std::to_string(hi)) + " numbers, not \"" +
               value + "\"";
    return false;
}

bool AnimationTrack::AddKey(const std::string& where, const std::string& key, const std::string& value,
                            const std::vector<float>& n, float time) {
    if (key == "pos") {
        if (!Wants(where, key, value, n, 2, 3)) return false;
        position_.push_back({time, {n[0], n[1], n.size() > 2 ? n[2] : 0}});
    } else if (key == "scale") {
        if (!Wants(where, key, value, n, 1, 3)) return false;
        // One number scales all three axes. With two, z is 1, which leaves depth unscaled, whereas
        // a missing z in pos is 0 because pos is added.
        Vector3 s = n.size() == 1 ? Vector3{n[0], n[0], n[0]} : Vector3{n[0], n[1], n.size() > 2 ? n[2] : 1};
        scale_.push_back({time, s});
    } else if (key == "rot") {
        if (!Wants(where, key, value, n, 1, 1)) return false;
        rotation_.push_back({time, n[0]});
    } else if (key == "alpha") {
        if (!Wants(where, key, value, n, 1, 1)) return false;
        alpha_.push_back({time, n[0]});
    } else {
        problem_ = where + ": unknown key \"" + key + "\" (known: t, pos, scale, rot, alpha)";
        return false;
    }
    return true;
}

// The has* flags also guard SampleKeys, which can't take an empty list; a key without entries
// keeps the default of AnimationPose.
AnimationPose AnimationTrack::Sample(float time) const {
    AnimationPose p;
    if ((p.hasPosition = !position_.empty())) p.position = SampleKeys(position_, time);
    if ((p.hasScale = !scale_.empty())) p.scale = SampleKeys(scale_, time);
    if ((p.hasRotation = !rotation_.empty())) p.rotation = SampleKeys(rotation_, time);
    if ((p.hasAlpha = !alpha_.empty())) p.alpha = SampleKeys(alpha_, time);
    return p;
}
