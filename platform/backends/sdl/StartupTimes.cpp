/*
 * Times startup in milliseconds from an origin chosen by an environment variable: the process's
 * own start, or a wall-clock timestamp handed in. Stage times are stored relative to that origin
 * and go out as one line on standard error, together with CPU times.
 */
#include "platform/backends/sdl/StartupTimes.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/core/NumberText.h"

namespace {

double ClockMs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

// When this process started, on the wall clock: /proc keeps it in clock ticks since
// boot (field 22 of stat, after the command name, which may hold spaces).
std::optional<double> ProcessStartMs() {
    std::ifstream stat("/proc/self/stat");
    std::string all((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The last ')' ends the command name even if the name itself holds brackets. What follows
    // starts at field 3, hence the loop's first index.
    const size_t close = all.rfind(')');
    if (close == std::string::npos) return std::nullopt;
    std::istringstream fields(all.substr(close + 1));
    std::string field;
    for (int i = 3; i <= 22 && fields >> field; ++i) {}
    const long ticks = sysconf(_SC_CLK_TCK);
    if (field.empty() || ticks <= 0) return std::nullopt;
    const std::optional<uint64_t> sinceBoot = ParseUnsigned64(field);
    if (!sinceBoot) return std::nullopt;
    const double sinceBootMs = static_cast<double>(*sinceBoot) * 1000.0 / static_cast<double>(ticks);
    // Wall clock minus time since boot gives the moment of boot; adding the start offset gives the
    // start. At 100 ticks a second, 12345 ticks are 123450 ms after boot.
    return ClockMs(CLOCK_REALTIME) - ClockMs(CLOCK_BOOTTIME) + sinceBootMs;
}

}  // namespace

std::optional<double> StartupTimes::OriginFor(const char* value) {
    if (!value || !*value) return std::nullopt;
    if (std::string(value) == "1") return ProcessStartMs();
    // Nanoseconds since 1970, as $(date +%s%N) gives them: a whole number.
    const std::optional<uint64_t> ns = ParseUnsigned64(value);
    if (!ns || *ns == 0) return std::nullopt;
    // A double this large is exact only to some hundreds of nanoseconds, far below the tenth of a
    // millisecond printed.
    return static_cast<double>(*ns) / 1e6;
}

StartupTimes StartupTimes::FromEnvironment() {
    const char* value = std::getenv("BISTRO_STARTUP_TIMES");
    std::optional<double> origin = OriginFor(value);
    if (!origin) {
        if (value && *value) std::fprintf(stderr, "BISTRO_STARTUP_TIMES=%s: give 1, or $(date +%%s%%N)\n", value);
        return {};
    }
    return StartupTimes(*origin);
}

void StartupTimes::Mark(const std::string& stage, double atMs) {
    if (!on_) return;
    // The first mark of a stage wins; repeats are dropped, so callers may mark on every frame.
    // `atMs` must be on the origin's wall clock, as NowMs() gives it.
    auto same = [&](const auto& s) { return s.first == stage; };
    if (std::none_of(stages_.begin(), stages_.end(), same)) stages_.emplace_back(stage, atMs - origin_);
}

std::string StartupTimes::Line(double cpuMs) const {
    std::string line = "startup ms from exec:";
    char buf[64];
    for (size_t i = 0; i < stages_.size(); ++i) {
        // Each piece must fit in 63 characters, as snprintf cuts off the rest.
        std::snprintf(buf, sizeof buf, "%s %s %.1f", i ? "," : "", stages_[i].first.c_str(), stages_[i].second);
        line += buf;
    }
    std::snprintf(buf, sizeof buf, " (first draw %.1f, its cpu %.1f; process cpu %.1f)", firstDraw_, firstDrawCpu_,
                  cpuMs);
    return line + buf;
}

void StartupTimes::PrintOnce() {
    if (!on_ || printed_) return;
    // Stages marked after this are still stored but no longer printed.
    printed_ = true;
    std::fprintf(stderr, "%s\n", Line(CpuMs()).c_str());
}

double StartupTimes::NowMs() { return ClockMs(CLOCK_REALTIME); }

double StartupTimes::CpuMs() { return ClockMs(CLOCK_PROCESS_CPUTIME_ID); }

double StartupTimes::ThreadCpuMs() { return ClockMs(CLOCK_THREAD_CPUTIME_ID); }
