/*
 * Gives each fuzzing process its own folder to write and empty, an engine with the game
 * registered, and silenced output streams.
 */
#include "fuzz/FuzzScratch.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/GameRegistry.h"
#include "platform/EngineComponents.h"

namespace fuzz {
namespace {
std::string MakeScratch() {
    std::error_code error;
    const std::filesystem::path shm = "/dev/shm";
    // Without a /dev/shm folder the system's temporary folder is used; the process id in the name
    // keeps parallel runs apart.
    const std::filesystem::path base =
        std::filesystem::is_directory(shm, error) ? shm : std::filesystem::temp_directory_path();
    const std::filesystem::path folder = base / ("bistro-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    return folder.string();
}

// A stream buffer that drops everything.
class NullBuffer : public std::streambuf {
protected:
    // Anything but eof counts as success, so the stream never turns bad.
    int overflow(int c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};
}  // namespace

const std::string& ScratchFolder() {
    static const std::string folder = MakeScratch();
    return folder;
}

void WriteFile(const std::string& path, const uint8_t* data, size_t size) {
    // Parent folders are made first, since opening the stream does not create them.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void ClearScratch() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(ScratchFolder(), error))
        std::filesystem::remove_all(entry.path(), error);
}

std::unique_ptr<Engine> StartGameEngine(Boot boot) {
    // Replaces any registerGame the caller set.
    boot.registerGame = RegisterGame;
    return StartEngine(boot);
}

void SilenceStandardStreams() {
    // Static because both streams keep pointing at it after this function returns.
    static NullBuffer nothing;
    std::cout.rdbuf(&nothing);
    std::cerr.rdbuf(&nothing);
}
}  // namespace fuzz
