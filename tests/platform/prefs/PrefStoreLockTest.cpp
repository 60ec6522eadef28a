// The claim of one running game on its store lasts exactly as long as that
// game's process: the lock file left behind by a killed game blocks nobody.
#include "platform/prefs/PrefStoreLock.h"
#include "tests/platform/prefs/TempDir.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

// The child takes the lock and reports over a pipe, so the parent's first Take runs only after the
// child's has finished.
TEST(PrefStoreLockTest, IsHeldUntilItsProcessEndsEvenByAKill) {
    TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        PrefStoreLock lock = PrefStoreLock::Take(path);
        const char held = lock.Status() == PrefStoreLock::State::Held ? 'y' : 'n';
        if (write(ready[1], &held, 1) != 1) _exit(1);
        // Keeps the lock object alive and the child out of the parent's checks below. SIGKILL runs
        // no destructors, so the lock's own cleanup can't be what frees it.
        for (;;) pause();
    }
    // With this copy of the write end closed, a child that dies before writing makes the read
    // return 0 instead of blocking forever.
    close(ready[1]);
    char held = 'n';
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    close(ready[0]);
    ASSERT_EQ(held, 'y');

    EXPECT_EQ(PrefStoreLock::Take(path).Status(), PrefStoreLock::State::HeldElsewhere);
    kill(child, SIGKILL);
    // kill only sends the signal; waiting makes sure the process has ended before the lock is
    // taken again.
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(std::filesystem::exists(path + ".lock")) << "the file stays behind";
    PrefStoreLock mine = PrefStoreLock::Take(path);
    EXPECT_EQ(mine.Status(), PrefStoreLock::State::Held);
    EXPECT_EQ(PrefStoreLock::Take(path).Status(), PrefStoreLock::State::HeldElsewhere)
        << "one holder at a time, within one process too";
}

TEST(PrefStoreLockTest, AFolderThatIsNotThereGivesNoLockAndSaysWhere) {
    TempDir dir;
    // Nothing creates the folder "gone", so the lock file has nowhere to go.
    PrefStoreLock lock = PrefStoreLock::Take(dir.File("gone/prefs.sqlite"));
    EXPECT_EQ(lock.Status(), PrefStoreLock::State::Unavailable);
    EXPECT_NE(lock.Reason().find(dir.File("gone/prefs.sqlite.lock") + ": No such file"), std::string::npos)
        << lock.Reason();
}

}  // namespace
