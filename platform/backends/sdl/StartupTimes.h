#pragma once
// How long the game takes from exec to its first frame on screen, stage by stage,
// for whoever works on start-up. Off unless BISTRO_STARTUP_TIMES is set; then one
// line on stderr once the first frame is shown:
//
//   startup ms from exec: code 21.0, engine 45.3, window 50.1, scene 62.0, step 63.1, shown 80.2
//     (first draw 12.3, its cpu 11.9; process cpu 70.0)
//
// (on one line). BISTRO_STARTUP_TIMES=1 counts from the process's start as the
// kernel records it, to 10 ms; for exact figures pass the launch time instead:
// BISTRO_STARTUP_TIMES=$(date +%s%N) (nanoseconds since the epoch).
#include <optional>
#include <string>
#include <utility>
#include <vector>

class StartupTimes {
public:
    // Off: marks are ignored and nothing is printed.
    StartupTimes() = default;
    // Times counted from `originMs` on the wall clock (milliseconds since the epoch).
    explicit StartupTimes(double originMs) : on_(true), origin_(originMs) {}

    // From BISTRO_STARTUP_TIMES; off when it is not set or makes no sense.
    static StartupTimes FromEnvironment();
    // The origin a variable's value names: "1" the process start, else nanoseconds since the epoch.
    static std::optional<double> OriginFor(const char* value);

    bool On() const { return on_; }
    // Records that `stage` was reached at `atMs` (wall clock); only its first time counts.
    void Mark(const std::string& stage, double atMs);
    void Mark(const std::string& stage) { Mark(stage, NowMs()); }
    // How long the first frame's draw took, and the processor time it used (which
    // other programs on a busy machine do not stretch), shown beside the stages.
    void SetFirstDraw(double ms, double cpuMs) {
        firstDraw_ = ms;
        firstDrawCpu_ = cpuMs;
    }

    // The stages in the order they were reached, and the first draw.
    std::string Line(double cpuMs) const;
    // Writes Line to stderr, the first time only.
    void PrintOnce();

    static double NowMs();
    // Processor time the whole process has used, loading its libraries included.
    static double CpuMs();
    // Processor time the calling thread has used.
    static double ThreadCpuMs();

private:
    bool on_ = false;
    bool printed_ = false;
    double origin_ = 0;
    double firstDraw_ = -1, firstDrawCpu_ = -1;
    std::vector<std::pair<std::string, double>> stages_;
};
