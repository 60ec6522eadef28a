#pragma once
// Runs every frame through another host, then checks the game's rules
// (InvariantCheck); the first broken one is thrown as a BrokenInvariant once
// the frame is whole, so the run can end cleanly with its own status.
#include "app/InvariantCheck.h"
#include "app/ScriptRunner.h"
#include "platform/core/World.h"

class CheckedHost : public FrameHost {
public:
    CheckedHost(FrameHost& inner, World& world) : inner_(inner), world_(world) {}

    bool RunFrame(PointerTracker& tracker) override {
        if (!inner_.RunFrame(tracker)) return false;
        const std::string broken = check_.FirstBroken(world_);
        if (!broken.empty()) throw BrokenInvariant(world_.frameCount, broken);
        return true;
    }
    bool Screenshot(const std::string& path, std::string& error) override { return inner_.Screenshot(path, error); }

private:
    FrameHost& inner_;
    World& world_;
    InvariantCheck check_;
};
