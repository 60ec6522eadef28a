#pragma once
// Runs a piece of a test in a forked child, for what one process can't show
// alone: a second process holding the store, a disk that fills up, a player
// without the right to write the file, a kill. The child tells the parent what
// it saw through a pipe; the parent makes the assertions.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

struct ChildResult {
    int exitCode = -1;  // -1 when the child did not exit normally
    std::string said;   // everything it wrote to its report
};

// `body` gets a function that adds text to the report; the child exits 0 when
// `body` returns.
inline ChildResult RunInChild(const std::function<void(const std::function<void(const std::string&)>&)>& body) {
    int report[2];
    if (pipe(report) != 0) {
        ADD_FAILURE() << "pipe failed";
        return {};
    }
    pid_t child = fork();
    if (child == 0) {
        close(report[0]);
        auto say = [&](const std::string& text) {
            const std::string line = text + "\n";
            if (write(report[1], line.data(), line.size()) < 0) _exit(9);
        };
        body(say);
        _exit(0);
    }
    close(report[1]);
    ChildResult result;
    char buffer[4096];
    ssize_t n;
    while ((n = read(report[0], buffer, sizeof buffer)) > 0) result.said.append(buffer, static_cast<size_t>(n));
    close(report[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    return result;
}

// For the rest of this (child) process only, `folder` lies on a read-only file
// system: the process gets mounts of its own, with the folder bound onto itself
// read-only. False where the system does not let the tests make mounts.
bool MountReadOnlyInThisProcess(const std::string& folder);

// A second process in the middle of writing to the store at `path`: SQLite's
// write lock of a store in WAL mode is a POSIX lock on byte 120 of the -shm
// file, which this process takes and holds until Release().
class OtherWriter {
public:
    explicit OtherWriter(const std::string& path);
    ~OtherWriter() { Release(); }
    OtherWriter(const OtherWriter&) = delete;
    OtherWriter& operator=(const OtherWriter&) = delete;

    bool Holding() const { return holding_; }
    void Release();

private:
    pid_t child_ = -1;
    int hold_ = -1;  // the child holds the lock until this closes
    bool holding_ = false;
};

// Another program that takes the store at `path` for itself for `seconds` and
// then lets it go, as a tool making a long change to the file would: SQLite's
// exclusive locking mode, under which no one else may even read the file.
class ExclusiveHolder {
public:
    ExclusiveHolder(const std::string& path, double seconds);
    ~ExclusiveHolder();  // waits until the holder has let go and ended
    ExclusiveHolder(const ExclusiveHolder&) = delete;
    ExclusiveHolder& operator=(const ExclusiveHolder&) = delete;

    bool Holding() const { return holding_; }

private:
    pid_t child_ = -1;
    bool holding_ = false;
};
