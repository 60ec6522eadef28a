#pragma once
// Reading a file someone names on the command line (a scene file, a script):
// only a regular file is read. A pipe that nobody writes to would keep the
// game waiting for ever, and a device may never end, so neither is opened for
// reading; what is read stops one byte past the caller's limit.
#include <cstddef>
#include <string>

struct FileRead {
    enum class Problem {
        None,
        Folder,      // the path is a folder
        NotAFile,    // a pipe, a device or a socket
        CannotOpen,  // missing, not allowed, ...: `reason` says which
        CannotRead,  // the system failed in the middle: `reason` says how
    };
    Problem problem = Problem::None;
    std::string reason;  // the system's own words, for CannotOpen and CannotRead
    std::string text;    // at most limit + 1 bytes: more than `limit` means the file is bigger
};

FileRead ReadRegularFile(const std::string& path, size_t limit);
