#include "platform/core/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {
constexpr const char* kNoFile = "it must be a file (not a pipe, a device or a terminal)";

// Every byte of `bytes` at `offset`: 0, or the error that stopped it.
int WriteAll(int fd, size_t offset, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        bytes.remove_prefix(static_cast<size_t>(n));
        offset += static_cast<size_t>(n);
    }
    return 0;
}
}  // namespace

OutputFile::~OutputFile() {
    if (fd_ >= 0) ::close(fd_);
}

bool OutputFile::Open(const std::string& path) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    path_ = path;
    error_.clear();
    size_ = 0;
    // Looked at before it is opened: a device may do something just by being opened.
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) return Fail("it is a folder");
        if (!S_ISREG(info.st_mode)) return Fail(kNoFile);
    }
    // O_NONBLOCK: a pipe put there since is refused at once instead of waiting for a reader.
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd_ < 0) return errno == ENXIO ? Fail(kNoFile) : FailWithErrno(errno);
    if (::fstat(fd_, &info) != 0) return FailWithErrno(errno);
    if (!S_ISREG(info.st_mode)) return Fail(kNoFile);
    return true;
}

bool OutputFile::Write(std::string_view bytes) { return ReplaceFrom(size_, bytes); }

bool OutputFile::ReplaceFrom(size_t offset, std::string_view bytes) {
    if (fd_ < 0) return error_.empty() ? Fail("the file is not open") : false;
    if (const int error = WriteAll(fd_, offset, bytes); error != 0) {
        // Cut off what part of it got through, so the file never ends in half a line.
        if (::ftruncate(fd_, static_cast<off_t>(std::min(offset, size_))) == 0) size_ = std::min(offset, size_);
        return FailWithErrno(error);
    }
    const size_t end = offset + bytes.size();
    if (end < size_ && ::ftruncate(fd_, static_cast<off_t>(end)) != 0) return FailWithErrno(errno);
    size_ = end;
    return true;
}

bool OutputFile::Close() {
    if (fd_ < 0) return error_.empty();
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0 && error_.empty()) FailWithErrno(errno);
    return error_.empty();
}

bool OutputFile::Fail(const std::string& why) {
    if (error_.empty()) error_ = path_ + ": " + why;
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    return false;
}

bool OutputFile::FailWithErrno(int error) { return Fail(std::strerror(error)); }

bool WriteOutputFile(const std::string& path, std::string_view text, std::string& error) {
    OutputFile file;
    const bool written = file.Open(path) && file.Write(text) && file.Close();
    if (!written) error = file.error();
    return written;
}
