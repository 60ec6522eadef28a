/*
 * Puts a store or folder into states that a test cannot create from its own process alone. Both
 * lock holders fork a child that takes the lock and sends one byte, 'y' or 'n', through a pipe;
 * the constructor waits for it, so Holding() is settled once the object exists. One child then
 * lasts until its pipe closes, the other until its time is up.
 */
#include "tests/platform/prefs/ChildProcess.h"

#include <fcntl.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>

#include <chrono>
#include <thread>

bool MountReadOnlyInThisProcess(const std::string& folder) {
    const char* at = folder.c_str();
    // The order matters: mounts are made private before the bind so that none spreads to the
    // parent's namespace, and read-only needs a remount because a first bind ignores that flag.
    return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount(at, at, nullptr, MS_BIND, nullptr) == 0 &&
           mount(nullptr, at, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

OtherWriter::OtherWriter(const std::string& path) {
    int hold[2], ready[2];
    if (pipe(hold) != 0 || pipe(ready) != 0) return;
    child_ = fork();
    if (child_ == 0) {
        // Were this copy of the write end left open, the read below would never see the pipe
        // close.
        close(hold[1]);
        close(ready[0]);
        const int shm = open((path + "-shm").c_str(), O_RDWR);
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        lock.l_start = 120;
        lock.l_len = 1;
        const char locked = shm >= 0 && fcntl(shm, F_SETLK, &lock) == 0 ? 'y' : 'n';
        if (write(ready[1], &locked, 1) != 1) _exit(1);
        char ignored;
        while (read(hold[0], &ignored, 1) > 0) {}
        _exit(0);
    }
    close(hold[0]);
    close(ready[1]);
    hold_ = hold[1];
    char locked = 'n';
    if (read(ready[0], &locked, 1) != 1) locked = 'n';
    close(ready[0]);
    holding_ = locked == 'y';
}

void OtherWriter::Release() {
    if (child_ <= 0) return;
    // Closing comes before waiting, since the child exits only when this end is gone.
    close(hold_);
    waitpid(child_, nullptr, 0);
    child_ = -1;
    holding_ = false;
}

ExclusiveHolder::ExclusiveHolder(const std::string& path, double seconds) {
    int ready[2];
    if (pipe(ready) != 0) return;
    child_ = fork();
    if (child_ == 0) {
        close(ready[0]);
        sqlite3* db = nullptr;
        const bool held = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                          sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; SELECT count(*) FROM prefs",
                                       nullptr, nullptr, nullptr) == SQLITE_OK;
        const char said = held ? 'y' : 'n';
        if (write(ready[1], &said, 1) != 1) _exit(1);
        // The sleep starts after the report, so the constructor returns while the lock is still
        // held.
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        _exit(0);
    }
    close(ready[1]);
    char said = 'n';
    if (read(ready[0], &said, 1) != 1) said = 'n';
    close(ready[0]);
    holding_ = said == 'y';
}

ExclusiveHolder::~ExclusiveHolder() {
    if (child_ > 0) waitpid(child_, nullptr, 0);
}
