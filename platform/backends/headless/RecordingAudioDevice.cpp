/*
 * Each device call appends one AudioCall to the shared `calls` list, which Of later filters by
 * kind. Nothing here empties the list, so it grows until its owner clears it.
 */
#include "platform/backends/headless/RecordingAudioDevice.h"

using Kind = AudioCall::Kind;

void RecordingAudioDevice::PlaySource(int sourceId, const AudioClip& clip, bool loop, float volume) {
    // The braces fill AudioCall by position, so they depend on its field order. Only the clip's
    // name is kept, not its samples.
    calls.push_back({Kind::PlaySource, sourceId, clip.name, loop, volume});
}

void RecordingAudioDevice::StopSource(int sourceId) { calls.push_back({Kind::StopSource, sourceId, "", false, 0}); }

void RecordingAudioDevice::SetSourceVolume(int sourceId, float volume) {
    calls.push_back({Kind::SetSourceVolume, sourceId, "", false, volume});
}

void RecordingAudioDevice::PlayOneShot(const AudioClip& clip, float volume) {
    calls.push_back({Kind::PlayOneShot, 0, clip.name, false, volume});
}

void RecordingAudioDevice::SetMasterVolume(float volume) {
    calls.push_back({Kind::SetMasterVolume, 0, "", false, volume});
}

std::vector<AudioCall> RecordingAudioDevice::Of(AudioCall::Kind kind) const {
    std::vector<AudioCall> out;
    for (const AudioCall& c : calls)
        if (c.kind == kind) out.push_back(c);
    return out;
}
