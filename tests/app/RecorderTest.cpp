// A recording plays back exactly: whatever the pointer did in a frame (a press,
// a drag, a click or a tap quicker than a frame, a finger), the recorded script
// gives the game the same reading in that frame when it runs again.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/PointerLine.h"
#include "app/Recorder.h"
#include "app/ScriptRunner.h"

namespace {
// What happens to the pointer between two frames, as a backend would report it.
using Events = std::function<void(PointerTracker&)>;

// The file a recorder writes, read back as a whole.
struct RecordingFile {
    // The process id and a running count keep the names apart, both between test processes running
    // side by side and between files of one process. The check is an EXPECT because a constructor
    // cannot use ASSERT, which returns.
    RecordingFile() {
        static int count = 0;
        path = testing::TempDir() + "recorder-" + std::to_string(::getpid()) + "-" + std::to_string(++count);
        EXPECT_TRUE(file.Open(path)) << file.error();
    }
    // The body runs before the members are destroyed, so the name is removed while the file may
    // still be open; POSIX allows that.
    ~RecordingFile() { ::unlink(path.c_str()); }
    // Reads through a stream of its own while the recorder may still be at work, so it sees only
    // what has already reached the file. The tests that look after every frame depend on that.
    std::string str() const {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string path;
    OutputFile file;
};

// Runs no game: only keeps each frame's reading.
class ReadingHost : public FrameHost {
public:
    // Takes one reading a frame, just as Record does, so the two lists can be compared index by
    // index. It reports success each time, so the host never cuts a script short.
    bool RunFrame(PointerTracker& tracker) override {
        readings.push_back(tracker.NextFrame());
        return true;
    }
    bool Screenshot(const std::string&, std::string&) override { return false; }
    std::vector<PointerFrame> readings;
};

// What the game would have read in each frame, next to the script that has to bring the same
// readings back.
struct Recorded {
    std::vector<PointerFrame> readings;
    std::string script;
};

// Plays the events through a tracker and hands each frame's reading to the recorder.
Recorded Record(const std::vector<Events>& frames) {
    RecordingFile out;
    Recorder recorder(out.file);
    PointerTracker tracker;
    Recorded r;
    for (const Events& events : frames) {
        // A frame without events holds an empty function, and calling one would throw.
        if (events) events(tracker);
        r.readings.push_back(tracker.NextFrame());
        // The recorder gets the stored reading, not a second NextFrame, which would move the
        // tracker on by a frame and lose the presses and releases of this one.
        recorder.Frame(r.readings.back());
    }
    r.script = out.str();
    return r;
}

// Starts from a new tracker, so the script alone decides the readings. A status other than 0 means
// that the runner did not accept the script or that it failed.
std::vector<PointerFrame> Replay(const std::string& script) {
    ReadingHost host;
    PointerTracker tracker;
    ScriptRunner runner(host, tracker);
    std::istringstream in(script);
    EXPECT_EQ(runner.Run(in, "recorded"), 0) << script;
    return host.readings;
}

// Serves the failure messages only; SameReading decides. The stream prints six significant digits,
// so two positions that differ by less, such as 100.25 and 100.250008, look alike here although
// the readings differ.
std::string Describe(const PointerFrame& f) {
    std::ostringstream s;
    s << "touches " << f.touchCount << " phase " << static_cast<int>(f.firstTouchPhase) << " at "
      << f.firstTouchPosition.x << "," << f.firstTouchPosition.y << " held " << f.primaryHeld << " down "
      << f.primaryWentDown << " up " << f.primaryWentUp << " pointer " << f.pointerPosition.x << ","
      << f.pointerPosition.y;
    return s.str();
}

// A null Events tests as false, which Record takes as a frame in which nothing happens.
const Events kNothing = nullptr;
}  // namespace

TEST(RecorderTest, EveryKindOfFramePlaysBackAsTheSameReading) {
    struct Case {
        const char* name;
        std::vector<Events> frames;
    };
    // 100.25 and 333.125 are exact in binary, while 0.1 and 1799.9 are not, so c comes back the
    // same only if the script carries enough digits.
    const Vector2 a{100.25f, 200.5f}, b{333.125f, 480.75f}, c{0.1f, 1799.9f};
    // Each entry of frames is one frame, and events inside the same braces fall between the same
    // two readings. Quiet frames at the end of a case show that nothing stays held or goes down
    // again afterwards.
    const std::vector<Case> cases = {
        {"a mouse drag", {kNothing, [&](auto& t) { t.MouseDown(a); }, kNothing, [&](auto& t) { t.MouseMove(b); },
                          [&](auto& t) { t.MouseMove(c); }, kNothing, [&](auto& t) { t.MouseUp(c); }, kNothing}},
        {"a mouse that hovers, then presses elsewhere",
         {[&](auto& t) { t.MouseMove(a); }, [&](auto& t) { t.MouseMove(b); },
          [&](auto& t) { t.MouseMove(c); t.MouseDown(a); }, [&](auto& t) { t.MouseUp(a); }}},
        {"a click quicker than a frame", {[&](auto& t) { t.MouseDown(a); t.MouseUp(b); }, kNothing, kNothing}},
        {"a release and a new press within one frame",
         {[&](auto& t) { t.MouseDown(a); }, [&](auto& t) { t.MouseUp(a); t.MouseDown(b); }, kNothing,
          [&](auto& t) { t.MouseUp(b); }}},
        {"a release that moves the mouse", {[&](auto& t) { t.MouseDown(a); }, [&](auto& t) { t.MouseUp(b); }}},
        {"a finger that drags and rests",
         {[&](auto& t) { t.TouchDown(7, a); }, kNothing, [&](auto& t) { t.TouchMove(7, b); }, kNothing, kNothing,
          [&](auto& t) { t.TouchUp(7, c); }, kNothing}},
        {"a finger tap quicker than a frame", {[&](auto& t) { t.TouchDown(3, a); t.TouchUp(3, b); }, kNothing}},
        {"a finger, then the mouse",
         {[&](auto& t) { t.TouchDown(1, a); }, [&](auto& t) { t.TouchUp(1, a); }, [&](auto& t) { t.MouseMove(b); },
          [&](auto& t) { t.MouseDown(c); }, [&](auto& t) { t.MouseUp(c); }}},
    };
    for (const Case& c : cases) {
        const Recorded recorded = Record(c.frames);
        const std::vector<PointerFrame> replayed = Replay(recorded.script);
        // An ASSERT, because the loop below indexes both lists with the same i.
        ASSERT_EQ(replayed.size(), recorded.readings.size()) << c.name << "\n" << recorded.script;
        for (size_t i = 0; i < replayed.size(); ++i)
            EXPECT_TRUE(SameReading(replayed[i], recorded.readings[i]))
                << c.name << ", frame " << i << ":\nrecorded " << Describe(recorded.readings[i]) << "\nreplayed "
                << Describe(replayed[i]) << "\n" << recorded.script;
        EXPECT_EQ(recorded.script.find("differently"), std::string::npos) << c.name << "\n" << recorded.script;
    }
}

// Frames in which the pointer does nothing are one line that counts them, and
// that line is right after every frame, not only once the run of them ends.
TEST(RecorderTest, QuietFramesAreOneLineThatIsRightAfterEveryFrame) {
    RecordingFile out;
    Recorder recorder(out.file);
    PointerTracker tracker;
    // Twelve frames take the count from 9 to 10, where the line rewritten in place grows by a
    // digit.
    for (int frame = 1; frame <= 12; ++frame) {
        recorder.Frame(tracker.NextFrame());
        EXPECT_EQ(out.str(), "frames " + std::to_string(frame) + "\n");
    }
    tracker.MouseDown({5, 6});
    recorder.Frame(tracker.NextFrame());
    // The button is still down here but nothing new happens, so the frame counts as quiet. It
    // opens a count of its own after the pointer line and leaves the earlier 12 alone.
    recorder.Frame(tracker.NextFrame());
    EXPECT_EQ(out.str(), "frames 12\npointer 5 6 press\nframes 1\n");
}

TEST(RecorderTest, TheFirstLineStartsTheSameGame) {
    RecordingFile out;
    Recorder recorder(out.file);
    RecordStart start;
    start.scene = "Game";
    start.seed = 7;
    start.screenWidth = 540;
    start.screenHeight = 900;
    start.sceneFiles = {"Basic=/tmp/a b/Basic.json"};
    // The expected line has the keys in sorted order, capitals first, not in the order given here.
    // A value with a space puts the whole argument in quotes, and 0.1f is written with nine
    // digits, enough to read back the same float.
    start.prefs = {{"PlayerMoney", 120}, {"volume", 0.1f}, {"chef", std::string("Ann Lee")}, {"empty", std::string()},
                   {"quoted", std::string("say \"hi\"")}, {"a=b", 1}};
    recorder.Start(start);
    EXPECT_EQ(out.str(),
              "#! --scene Game --seed 7 --screen 540x900 --scene-file \"Basic=/tmp/a b/Basic.json\" --set-pref "
              "PlayerMoney=int:120 --set-pref \"chef=string:Ann Lee\" --set-pref empty=string: --set-pref "
              "volume=float:0.100000001\n"
              "# the stored key \"a=b\" cannot be written as --set-pref (a quote, a line break or '='): left out\n"
              "# the stored key \"quoted\" cannot be written as --set-pref (a quote, a line break or '='): left out\n");
}

// The first line is a script line, which the runner reads up to its longest:
// the stored keys fill it up to exactly that many bytes, the shortest first,
// and one that does not fit is named instead.
TEST(RecorderTest, TheFirstLineHoldsNoMoreThanTheLongestScriptLine) {
    // This spells out what a RecordStart with only its prefs set produces, so a change to its
    // defaults has to be made here too.
    const std::string start = "#! --scene Init --seed 1 --screen 1080x1800";
    const std::string small = " --set-pref b=int:7", bigStart = " --set-pref a=string:";
    // What is left for the value of a once everything else on the line is counted. With the limit
    // of 65536 that is 65536 - 43 - 19 - 21 = 65453 bytes, the line break not included.
    const size_t fits = ScriptRunner::kLongestScriptLine - start.size() - small.size() - bigStart.size();
    for (const size_t length : {fits, fits + 1}) {
        RecordingFile out;
        Recorder recorder(out.file);
        RecordStart s;
        s.prefs = {{"a", std::string(length, 'x')}, {"b", 7}};
        recorder.Start(s);
        const std::string text = out.str();
        const std::string first = text.substr(0, text.find('\n'));
        if (length == fits) {
            EXPECT_EQ(first.size(), ScriptRunner::kLongestScriptLine);
            // The long key stands before the short one: the shortest first rule decides which keys
            // get room, not where they stand on the line.
            EXPECT_EQ(first, start + bigStart + std::string(length, 'x') + small);
        } else {
            // One byte more and a is left out whole, not cut, while b keeps its place. The size
            // named in the remark is the value plus the 9 bytes of "a=string:".
            EXPECT_EQ(first, start + small);
            EXPECT_EQ(text.substr(first.size() + 1),
                      "# the stored key \"a\" does not fit on the first line as --set-pref (" +
                          std::to_string(length + 9) + " bytes; a script line holds at most 65536): left out\n");
        }
    }
}

TEST(RecorderTest, APointerLineNeedsAKnownState) {
    ReadingHost host;
    PointerTracker tracker;
    ScriptRunner runner(host, tracker);
    std::istringstream in("pointer 1 2 hover\n");
    // The bad line gives status 1 and is refused before a frame runs, so the host has no readings.
    EXPECT_EQ(runner.Run(in, "s"), 1);
    EXPECT_TRUE(host.readings.empty());
}
