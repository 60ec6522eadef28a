#pragma once
// The tags a scene or template file may give an object. The engine knows its
// own ("Untagged", "MainCamera"); the game adds the rest as it starts. A tag not
// in the list is a misspelling waiting to make a tag search come back empty, so
// the loader stops on it the way it stops on an unknown field. The list belongs
// to the current Engine.
#include <string>

class SceneTags {
public:
    static void Register(const std::string& tag);
    static bool IsKnown(const std::string& tag);
    // "MainCamera, Untagged, ..." in the order the tags were registered.
    static std::string KnownList();
};
