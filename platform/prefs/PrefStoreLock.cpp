/*
 * Opens the lock file, tries a non-blocking flock on it and keeps the descriptor while the claim
 * lasts. The open descriptor is the claim: closing it lets the lock go. Moves hand it over, so
 * that a single object closes it.
 */
#include "platform/prefs/PrefStoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace {
// Read-write where we may (some network file systems lock only files open for
// writing), else read-only: a lock file left by another account still locks.
int OpenLockFile(const std::string& name) {
    // O_CLOEXEC keeps a program started through exec from inheriting the descriptor and holding
    // the lock on; O_NOFOLLOW refuses a symbolic link in the file's place.
    int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    return fd;
}
}  // namespace

PrefStoreLock PrefStoreLock::Take(const std::string& storePath) {
    PrefStoreLock lock;
    const std::string name = storePath + ".lock";
    lock.fd_ = OpenLockFile(name);
    if (lock.fd_ < 0) {
        lock.reason_ = name + ": " + std::strerror(errno);
        return lock;
    }
    int rc;
    do rc = ::flock(lock.fd_, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc == 0) {
        lock.state_ = State::Held;
    } else if (errno == EWOULDBLOCK) {
        lock.state_ = State::HeldElsewhere;
    } else {
        // state_ is still Unavailable by default; errno is read here, before close can change it.
        lock.reason_ = name + ": " + std::strerror(errno);
    }
    if (lock.state_ != State::Held) {
        ::close(lock.fd_);
        lock.fd_ = -1;
    }
    return lock;
}

PrefStoreLock::~PrefStoreLock() {
    if (fd_ >= 0) ::close(fd_);
}

// The -1 left in `other` stops its destructor from closing the descriptor moved here.
PrefStoreLock::PrefStoreLock(PrefStoreLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      state_(std::exchange(other.state_, State::Unavailable)),
      reason_(std::move(other.reason_)) {}

PrefStoreLock& PrefStoreLock::operator=(PrefStoreLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        state_ = std::exchange(other.state_, State::Unavailable);
        reason_ = std::move(other.reason_);
    }
    return *this;
}
