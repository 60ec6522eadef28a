/*
 * Maps a whole file read-only: opening first drops any earlier mapping, and the address and size
 * are stored only once mmap has succeeded, so a failed open leaves the object empty.
 */
#include "platform/backends/sdl/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

MappedFile::~MappedFile() { Close(); }

bool MappedFile::Open(const std::string& path, std::string& error) {
    Close();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = "Cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    struct stat st {};
    // mmap refuses a length of 0, so an empty file has to be turned away before it.
    if (fstat(fd, &st) != 0 || st.st_size <= 0) {
        error = "Cannot read " + path + ": " + (st.st_size <= 0 ? "the file is empty" : std::strerror(errno));
        ::close(fd);
        return false;
    }
    void* data = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    // Kept now because close() may overwrite errno before the message is built.
    const int mapError = errno;
    ::close(fd);  // the mapping keeps the file's pages
    if (data == MAP_FAILED) {
        error = "Cannot map " + path + " into memory: " + std::strerror(mapError);
        return false;
    }
    data_ = data;
    size_ = static_cast<size_t>(st.st_size);
    return true;
}

void MappedFile::Close() {
    if (data_) munmap(data_, size_);
    data_ = nullptr;
    size_ = 0;
}
