#pragma once
// A file the game writes because someone asked for it by path (a preference
// dump, a scene dump, a recording): every write and the close are checked, so
// a full disk is never taken for a file that was written. Only a regular file
// is written: a pipe without a reader would keep the game waiting for ever,
// and a device (/dev/full, a terminal) is not a file anyone can read back.
#include <cstddef>
#include <string>
#include <string_view>

class OutputFile {
public:
    OutputFile() = default;
    ~OutputFile();  // closes a file left open, unchecked: Close() is how a failure is heard
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Creates the file at `path` or empties it. False when `path` is a folder,
    // names something that is no regular file, or cannot be written.
    bool Open(const std::string& path);
    // Adds `bytes` at the end; false when not every byte could be written.
    // After the first failure nothing more is written, and the file ends where
    // the failed write began.
    bool Write(std::string_view bytes);
    // Replaces everything from byte `offset` on with `bytes` (a line that is
    // rewritten in place as it grows); a failure cuts the file at `offset`.
    bool ReplaceFrom(size_t offset, std::string_view bytes);
    // False when the system reports a failure as the file closes.
    bool Close();

    bool IsOpen() const { return fd_ >= 0; }
    size_t size() const { return size_; }
    const std::string& path() const { return path_; }
    // What went wrong first, as "PATH: why"; empty while nothing has.
    const std::string& error() const { return error_; }

private:
    bool Fail(const std::string& why);
    bool FailWithErrno(int error);

    int fd_ = -1;
    size_t size_ = 0;
    std::string path_;
    std::string error_;
};

// The whole of `text` into a new file at `path` (created or emptied), closed;
// false with `error` set ("PATH: why") when any step failed.
bool WriteOutputFile(const std::string& path, std::string_view text, std::string& error);
