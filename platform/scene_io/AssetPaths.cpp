/*
 * Builds the paths of scene, part, template and materials files by joining fixed folder names to
 * Root, which is worked out again on each call, so a changed folder takes effect at the next
 * lookup. Nothing here checks that a file exists.
 */
#include "platform/scene_io/AssetPaths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/core/Engine.h"

#ifndef BISTRO_ASSETS_DIR
#define BISTRO_ASSETS_DIR "assets"
#endif

namespace fs = std::filesystem;

namespace {
// The folder set for the current Engine; "" for the default.
struct AssetRoot {
    std::string path;
};

std::string OverriddenRoot() { return Engine::HasCurrent() ? Engine::Current().State<AssetRoot>().path : ""; }
}  // namespace

std::string AssetPaths::Root() {
    if (std::string root = OverriddenRoot(); !root.empty()) return root;
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("BISTRO_ASSETS"); env && *env) return env;
    return BISTRO_ASSETS_DIR;
}

void AssetPaths::SetRoot(const std::string& path) { Engine::Current().State<AssetRoot>().path = path; }

std::string AssetPaths::SceneFile(const std::string& fileName) {
    return (fs::path(Root()) / "scenes" / fileName).string();
}

std::string AssetPaths::ScenePartFile(const std::string& partName) {
    return (fs::path(Root()) / "scenes" / "parts" / (partName + ".json")).string();
}

std::string AssetPaths::TemplateFile(const std::string& templateName) {
    return (fs::path(Root()) / "templates" / (templateName + ".json")).string();
}

std::string AssetPaths::MaterialsFile() { return (fs::path(Root()) / "materials.json").string(); }

std::string AssetPaths::Display(const std::string& path) {
    std::error_code ec;
    // Normalising works on the text alone, so the file need not exist.
    fs::path absolute = fs::absolute(path, ec).lexically_normal();
    if (ec) return path;
    fs::path cwd = fs::current_path(ec);
    if (ec) return absolute.string();
    fs::path relative = absolute.lexically_relative(cwd);
    // Empty means no relative form exists, as between two drives; a leading ".." means outside the
    // working folder: from /work/game, /work/data/a.json becomes ../data/a.json and is shown
    // absolute.
    if (relative.empty() || *relative.begin() == "..") return absolute.string();
    return relative.string();
}
