// Scene authors write keyframes as text; mistakes must be caught with a clear reason.
#include "platform/render/AnimationTrack.h"

#include <gtest/gtest.h>

namespace {

// Each key blends between the nearest keyframes that name it and skips the rest. At 0.5, pos is
// halfway from (0,0,0) to (2,4,1), while alpha ignores the t=1 keyframe and is a quarter of the
// way from t=0 to t=2.
TEST(AnimationTrackTest, InterpolatesEachKeyBetweenTheKeyframesThatNameIt) {
    AnimationTrack track("t=0 pos=0,0 alpha=0; t=1 pos=2,4,1 scale=2; t=2 alpha=1 rot=90");
    ASSERT_EQ(track.Problem(), "");
    // The end is the time of the last keyframe, although pos and scale have none after t=1.
    EXPECT_FLOAT_EQ(track.EndTime(), 2);

    AnimationPose mid = track.Sample(0.5f);
    EXPECT_TRUE(mid.hasPosition && mid.hasScale && mid.hasRotation && mid.hasAlpha);
    EXPECT_EQ(mid.position, Vector3(1, 2, 0.5f));
    EXPECT_EQ(mid.scale, Vector3(2, 2, 2));  // one keyframe: held throughout
    EXPECT_FLOAT_EQ(mid.rotation, 90);
    EXPECT_FLOAT_EQ(mid.alpha, 0.25f);  // between t=0 and t=2

    // Time 5 lies past the end at 2: each key holds its last value, with no wrapping and no
    // extrapolating.
    AnimationPose after = track.Sample(5);
    EXPECT_EQ(after.position, Vector3(2, 4, 1));
    EXPECT_FLOAT_EQ(after.alpha, 1);
}

// The has flags tell "not animated" from a value that happens to be zero. The semicolon at the end
// does not spoil the keyframe before it, and empty text is a valid track.
TEST(AnimationTrackTest, KeysNoKeyframeNamesAreLeftAlone) {
    AnimationPose p = AnimationTrack("t=0 pos=0,1;").Sample(0);
    EXPECT_TRUE(p.hasPosition);
    EXPECT_FALSE(p.hasScale || p.hasRotation || p.hasAlpha);
    EXPECT_EQ(AnimationTrack("").Problem(), "");
}

TEST(AnimationTrackTest, TheNumberFormsScenesWriteAreRead) {
    AnimationTrack track("t=.5 pos=+1,-2.25; t=1e0 pos=0.5e1,-0");
    ASSERT_EQ(track.Problem(), "");
    // Time 0 lies before the first keyframe at 0.5, so that keyframe's pose is held backwards too.
    // The z that was left out reads as 0.
    EXPECT_EQ(track.Sample(0).position, Vector3(1, -2.25f, 0));
    EXPECT_EQ(track.Sample(1).position, Vector3(5, 0, 0));
    EXPECT_FLOAT_EQ(track.EndTime(), 1);
}

// reasonPart is only a piece of the expected message, so the wording around it can change without
// touching the table.
struct BadTrack {
    const char* text;
    const char* reasonPart;
};

TEST(AnimationTrackTest, BrokenTextIsRejectedWithItsReason) {
    // Two rows are less plain than they look: 1e39 is a well-formed number but exceeds the largest
    // float, about 3.4e38, and the space in "rot= 5" splits it, leaving "rot=" without a number.
    const BadTrack cases[] = {
        {"pos=0,1", "must start with its time"},
        {"t=0 pos=0", "pos takes 2 to 3 numbers"},
        {"t=0 scale=1,2,3,4", "scale takes 1 to 3 numbers"},
        {"t=0 colour=1", "unknown key \"colour\""},
        {"t=0 pos=0,x", "is not KEY=NUMBERS"},
        {"t=0 alpha", "is not KEY=NUMBERS"},
        {"t=0 pos=1,", "is not KEY=NUMBERS"},
        {"t=0.5 alpha=1; t=0.2 alpha=0", "keyframe 2"},
        {"t=-1 alpha=1", "negative"},
        {"t=0 t=1", "two times"},
        // Numbers the scene loader refuses anywhere else.
        {"t=1 alpha=nan", "\"alpha=nan\" is not KEY=NUMBERS"},
        {"t=0 alpha=0x1p-1", "\"alpha=0x1p-1\" is not KEY=NUMBERS"},
        {"t=inf", "\"t=inf\" is not KEY=NUMBERS"},
        {"t=0 pos=1e39,0", "\"pos=1e39,0\" is not KEY=NUMBERS"},
        {"t=0 rot= 5", "\"rot=\" is not KEY=NUMBERS"},
    };
    for (const BadTrack& c : cases) {
        AnimationTrack track(c.text);
        EXPECT_NE(track.Problem().find(c.reasonPart), std::string::npos) << c.text << " gave: " << track.Problem();
        EXPECT_NE(track.Problem().find(c.text), std::string::npos) << "the message quotes the text";
        // One mistake voids the whole track: in the row with times 0.5 and 0.2 the first keyframe
        // is fine, yet no alpha comes out.
        EXPECT_FALSE(track.Sample(0).hasPosition || track.Sample(0).hasAlpha);
    }
}

}  // namespace
