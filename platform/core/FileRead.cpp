#include "platform/core/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {
FileRead Problem(FileRead::Problem problem, int error = 0) {
    FileRead r;
    r.problem = problem;
    if (error != 0) r.reason = std::strerror(error);
    return r;
}

// Up to `limit` bytes of the open file `fd` onto `text`: 0, or the error that stopped it.
int ReadUpTo(int fd, size_t limit, std::string& text) {
    char chunk[64 << 10];
    while (text.size() < limit) {
        const ssize_t n = ::read(fd, chunk, std::min(sizeof chunk, limit - text.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) break;
        text.append(chunk, static_cast<size_t>(n));
    }
    return 0;
}

// Why a file of this kind is not read, or None for a regular file.
FileRead::Problem KindProblem(const struct stat& info) {
    if (S_ISDIR(info.st_mode)) return FileRead::Problem::Folder;
    if (!S_ISREG(info.st_mode)) return FileRead::Problem::NotAFile;
    return FileRead::Problem::None;
}
}  // namespace

FileRead ReadRegularFile(const std::string& path, size_t limit) {
    // Looked at before it is opened: opening some devices does something by itself.
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && KindProblem(info) != FileRead::Problem::None)
        return Problem(KindProblem(info));
    // Without O_NONBLOCK, opening a pipe waits until something opens it to write.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return Problem(errno == EISDIR ? FileRead::Problem::Folder : FileRead::Problem::CannotOpen, errno);
    // Asked again of the file opened, so nothing swapped in since is read.
    FileRead r;
    if (::fstat(fd, &info) != 0) r = Problem(FileRead::Problem::CannotRead, errno);
    else if (KindProblem(info) != FileRead::Problem::None) r = Problem(KindProblem(info));
    else if (const int error = ReadUpTo(fd, limit + 1, r.text); error != 0)
        r = Problem(FileRead::Problem::CannotRead, error);
    ::close(fd);
    return r;
}
