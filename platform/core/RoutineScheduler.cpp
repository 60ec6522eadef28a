/*
 * Drives coroutines through a list of records: Start appends one and runs it to its first wait,
 * Run resumes those whose wait is over, and Compact drops dead records and destroys their frames.
 * Stopping a routine only marks its record dead, since its frame may be executing at that moment.
 * The resuming_ stack tells EndAllOn, which otherwise destroys frames at once, which of them are
 * on the call stack and must wait for Compact.
 */
#include "platform/core/RoutineScheduler.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/Behaviour.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/TickOrder.h"

namespace {
bool OnAny(ObjectId host, const std::vector<ObjectId>& hosts) {
    return std::find(hosts.begin(), hosts.end(), host) != hosts.end();
}
}  // namespace

RoutineScheduler::~RoutineScheduler() { EndAll(); }

void RoutineScheduler::Start(Behaviour* host, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return;
    GameObject* o = host->gameObject();
    if (!o || !o->activeInHierarchy() || o->IsDestroyed()) {
        std::fprintf(stderr, "A timed routine was not started: its object '%s' is inactive or destroyed.\n",
                     o ? o->name().c_str() : "?");
        // Release has already taken the frame from the Routine, so nothing else would free it.
        h.destroy();
        return;
    }
    // Recorded before the first step, so that a stop or the host's destruction during that step
    // finds it. The step may also append records and reallocate the vector, hence the index.
    records_.push_back({h, o->id(), host, false});
    size_t index = records_.size() - 1;
    Resume(h);
    if (records_[index].handle && h.done()) records_[index].dead = true;
}

// Only marks, so a routine may stop itself this way; its frame stays until Compact.
void RoutineScheduler::StopAllOf(const Behaviour* host) {
    for (Record& r : records_)
        if (r.owner == host) r.dead = true;
}

void RoutineScheduler::StopAllOn(const std::vector<ObjectId>& hosts) {
    for (Record& r : records_)
        if (OnAny(r.host, hosts)) r.dead = true;
}

void RoutineScheduler::EndAllOn(const std::vector<ObjectId>& hosts) {
    for (Record& r : records_) {
        if (!r.handle || !OnAny(r.host, hosts)) continue;
        r.dead = true;
        if (IsResuming(r.handle)) continue;
        Routine::Handle h = r.handle;
        r.handle = nullptr;  // before destroy: a local's destructor may end more routines
        h.destroy();
    }
}

size_t RoutineScheduler::RunningCount() const {
    size_t n = 0;
    for (const Record& r : records_) n += r.dead ? 0 : 1;
    return n;
}

std::vector<ObjectId> RoutineScheduler::RunningHosts() const {
    std::vector<ObjectId> hosts;
    for (const Record& r : records_)
        if (!r.dead) hosts.push_back(r.host);
    return hosts;
}

FrameDue RoutineScheduler::NextWake() const {
    using Wait = Routine::promise_type::Wait;
    FrameDue due;
    for (const Record& r : records_) {
        if (r.dead || !r.handle) continue;
        const auto& p = r.handle.promise();
        // Any other wait needs the very next frame, and no later record can ask for anything
        // earlier.
        if (p.wait != Wait::Seconds) {
            due.nextFrame = true;
            return due;
        }
        due.gameTime = std::min(due.gameTime, p.wakeTime);
    }
    return due;
}

void RoutineScheduler::Run() {
    using Wait = Routine::promise_type::Wait;
    // By index: a step may start routines (appended) or end others (marked).
    for (size_t i : order_.Order(records_.size())) {
        Record r = records_[i];
        if (r.dead) continue;
        const auto& p = r.handle.promise();
        // A routine that last suspended in frame 7, perhaps because an Update started it then,
        // resumes in frame 8 at the earliest.
        if (p.suspendFrame >= clock_.frameCount) continue;
        if (p.wait == Wait::Seconds && clock_.gameTime + 1e-9 < p.wakeTime) continue;
        Resume(r.handle);
        if (records_[i].handle && r.handle.done()) records_[i].dead = true;
    }
}

void RoutineScheduler::Compact() {
    auto dead = std::stable_partition(records_.begin(), records_.end(), [](const Record& r) { return !r.dead; });
    // The doomed records leave records_ before any frame is destroyed, so a destructor that starts
    // or stops routines meets a consistent list.
    std::vector<Record> doomed(dead, records_.end());
    records_.erase(dead, records_.end());
    // Destroying a coroutine runs its locals' destructors, which may touch the world.
    for (Record& r : doomed)
        if (r.handle) r.handle.destroy();
}

void RoutineScheduler::EndAll() {
    for (Record& r : records_) r.dead = true;
    Compact();
}

void RoutineScheduler::Resume(Routine::Handle h) {
    resuming_.push_back(h);
    h.resume();
    resuming_.pop_back();
}

bool RoutineScheduler::IsResuming(Routine::Handle h) const {
    return std::find(resuming_.begin(), resuming_.end(), h) != resuming_.end();
}
