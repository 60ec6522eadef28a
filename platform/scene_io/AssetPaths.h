#pragma once
// Where the loader finds its files, and how it names them in messages.
#include <string>

class AssetPaths {
public:
    // SetRoot's folder (kept by the current Engine), else $BISTRO_ASSETS, else
    // the build's BISTRO_ASSETS_DIR.
    static std::string Root();
    static void SetRoot(const std::string& path);  // "" goes back to the default

    // A file of the scenes folder, by its file name ("Shop.json").
    static std::string SceneFile(const std::string& fileName);
    static std::string TemplateFile(const std::string& templateName);
    // A part of a big scene, pulled in by the scene's "include" list.
    static std::string ScenePartFile(const std::string& partName);
    // Named materials shared by every scene and template; optional.
    static std::string MaterialsFile();

    // A path as a message shows it: relative to the working folder when it lies
    // inside it, absolute otherwise.
    static std::string Display(const std::string& path);
};
