/*
 * Finds the user's cache folder and replaces whole files by way of a temporary name.
 */
#include "platform/core/CacheFiles.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

std::string UserCacheFolder() {
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return std::string(xdg) + "/bistro-rush";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.cache/bistro-rush";
    return "";
}

bool WriteWholeFile(const std::string& path, std::initializer_list<FileBytes> parts) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    // The process id keeps two runs off the same partial file: process 7 writing "a/b" uses
    // "a/b.7.part". Staying in the target's folder lets the rename replace it in one step.
    const std::string partial = path + "." + std::to_string(getpid()) + ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        for (const FileBytes& part : parts)
            out.write(static_cast<const char*>(part.data), static_cast<std::streamsize>(part.size));
        // Stream errors stick, so this one test also catches a failed open or an earlier failed
        // write.
        if (!out.flush()) {
            out.close();
            std::filesystem::remove(partial, ignored);
            return false;
        }
    }
    std::error_code renamed;
    std::filesystem::rename(partial, path, renamed);
    if (renamed) std::filesystem::remove(partial, ignored);
    return !renamed;
}
