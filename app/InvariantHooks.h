#pragma once
// Checks the game's rules (InvariantCheck) once every frame is whole; the first
// broken one is thrown as a BrokenInvariant out of the frame, so the run can end
// cleanly with its own status.
#include "app/InvariantCheck.h"
#include "platform/core/World.h"
#include "platform/loop/FrameHooks.h"

class InvariantHooks : public FrameHooks {
public:
    explicit InvariantHooks(World& world) : world_(world) {}
    // Off until switched on: a plain run checks nothing.
    void SwitchOn() { on_ = true; }

    void FrameEnded() override {
        if (!on_) return;
        const std::string broken = check_.FirstBroken(world_);
        if (!broken.empty()) throw BrokenInvariant(world_.frameCount, broken);
    }

private:
    World& world_;
    InvariantCheck check_;
    bool on_ = false;
};
