#pragma once
// The claim of one running game on its store file, so that a second copy of
// the game on the same file never writes over the first one's coins. It is an
// advisory lock (flock) on "<store>.lock" beside the store: the system drops it
// when the process ends however it ends, so a crash or a kill never leaves a
// store that no later run may write. The file itself is empty and may stay.
#include <string>

class PrefStoreLock {
public:
    enum class State {
        Held,           // this process is the one writer of the store
        HeldElsewhere,  // another process (another copy of the game) holds it
        Unavailable,    // no lock file can be made or opened here (a read-only folder)
    };

    // Tries once, without waiting.
    static PrefStoreLock Take(const std::string& storePath);

    PrefStoreLock() = default;
    ~PrefStoreLock();
    PrefStoreLock(PrefStoreLock&& other) noexcept;
    PrefStoreLock& operator=(PrefStoreLock&& other) noexcept;
    PrefStoreLock(const PrefStoreLock&) = delete;
    PrefStoreLock& operator=(const PrefStoreLock&) = delete;

    State Status() const { return state_; }
    // Why the lock could not be made, for a state of Unavailable.
    const std::string& Reason() const { return reason_; }

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
    std::string reason_;
};
