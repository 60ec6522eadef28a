#pragma once
// A whole file mapped read-only into memory. Fonts are read this way: FreeType then
// reads glyphs and hinting programs straight from memory, where through a file
// stream each glyph cost a seek and a read, and every size of a font shares the
// same pages.
#include <cstddef>
#include <string>

class MappedFile {
public:
    MappedFile() = default;
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    // Maps `path`; on failure returns false with `error` naming the file and why.
    bool Open(const std::string& path, std::string& error);
    void Close();

    const void* Data() const { return data_; }
    size_t Size() const { return size_; }

private:
    void* data_ = nullptr;
    size_t size_ = 0;
};
