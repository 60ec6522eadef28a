#pragma once
// Files the game keeps only to save work (rendered sounds, decoded emoji): where
// they live, and how one is written so that no reader ever sees half of it.
#include <cstddef>
#include <initializer_list>
#include <string>

// $XDG_CACHE_HOME/bistro-rush, else ~/.cache/bistro-rush; "" when neither is known.
std::string UserCacheFolder();

struct FileBytes {
    const void* data;
    size_t size;
};

// Writes `parts` one after another to `path`, making its folder first: into a file
// beside it that is then renamed over it, so two runs at once (or a run stopped
// halfway) leave either the old file or the whole new one. False when it failed,
// with nothing left behind.
bool WriteWholeFile(const std::string& path, std::initializer_list<FileBytes> parts);
