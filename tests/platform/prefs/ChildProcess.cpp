/*
 * Forks a child that tries to lock a byte of the store's -shm file and reports the outcome through
 * one pipe, so the constructor returns only once that is settled. The child then waits on a second
 * pipe.
 */
#include "tests/platform/prefs/ChildProcess.h"

#include <fcntl.h>

OtherWriter::OtherWriter(const std::string& path) {
    int hold[2], ready[2];
    if (pipe(hold) != 0 || pipe(ready) != 0) return;
    child_ = fork();
    if (child_ == 0) {
        // Were this copy of the write end left open, the child's read would never see end of file
        // and Release() would wait forever.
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
    close(hold_);
    // The lock goes when the child exits, so waiting here means it is free on return.
    waitpid(child_, nullptr, 0);
    child_ = -1;
    holding_ = false;
}
