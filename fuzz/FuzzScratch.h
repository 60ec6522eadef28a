#pragma once
// What every fuzz target needs: a private scratch folder for the files it
// writes (on a memory file system when there is one), and a fresh engine with
// the game's components for each input, so one input never sees another's world.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Boot.h"
#include "platform/core/Engine.h"

namespace fuzz {
// This process's scratch folder, made on first use.
const std::string& ScratchFolder();
// Writes the bytes to `path`, replacing the file.
void WriteFile(const std::string& path, const uint8_t* data, size_t size);
// Empties the scratch folder (keeping the folder).
void ClearScratch();
// An engine with the engine's and the game's components registered, sound off
// and a memory store.
std::unique_ptr<Engine> StartGameEngine(Boot boot = {});
// Sends the program's own standard output and error nowhere: a runner's
// messages for each of millions of inputs would drown the fuzzer's report.
void SilenceStandardStreams();
}  // namespace fuzz
