#pragma once
// What must hold at the end of every frame, whatever the player does: seats and
// customers agree, plates count what they hold, money and stored coins and
// candy are not negative, the scene does not grow without end, every object
// stands somewhere finite and every running routine has a live host. A rule that
// has nothing to look at in a scene (a menu has no seats) holds there.
//
// `--check-invariants` runs these after every frame (InvariantHooks) and ends the
// run with kBrokenInvariantStatus and one line naming the frame and the rule.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/ObjectId.h"

class World;
class GameObject;

// The exit status of a run that broke a rule.
constexpr int kBrokenInvariantStatus = 3;

// A rule found broken after frame `frame`.
class BrokenInvariant : public std::runtime_error {
public:
    BrokenInvariant(uint64_t frame, const std::string& rule);
    uint64_t frame;
    std::string rule;
};

// The one line a broken rule is reported with.
std::string BrokenInvariantLine(uint64_t frame, const std::string& rule);

class InvariantCheck {
public:
    // More live objects than this is a leak: the busiest scene holds a few hundred.
    static constexpr size_t kMostLiveObjects = 5000;

    // The first rule broken after this frame, said in a phrase; empty when all
    // hold. Call it once a frame: the money rule looks back one frame.
    std::string FirstBroken(World& world);

    // From now on following an empty handle (a reference to an object already
    // destroyed, or never set) ends the process with kBrokenInvariantStatus and
    // the broken-invariant line, instead of an abort.
    static void EndRunOnEmptyFollow();

    // The rule on routines alone, for the hosts the world lists.
    static std::string RoutineHostsRule(World& world, const std::vector<ObjectId>& hosts);

private:
    std::string MoneyRule();
    // The money made may dip below 0 within a frame (a discard after the game
    // controller's tick); the controller raises it again on its next tick.
    bool moneyWasNegative_ = false;
};
