#pragma once
// The loader's view of JSON. Internal to scene_io: only its .cpp files include
// this header, so the rest of the game never sees the JSON library.
#include <nlohmann/json.hpp>
#include <string>

// Keeps keys in file order, so the first error reported is the first in the file.
using Json = nlohmann::ordered_json;

// Reads and parses a whole file. A missing file or a syntax error throws
// SceneFileError naming `shownAs` and, for syntax, the line and column.
Json ReadJsonFile(const std::string& path, const std::string& shownAs);

// A short rendering of a value for "got ..." in messages.
std::string ShortJson(const Json& value);

// Throws SceneFileError (at `where`) when `object` has a key outside `allowed`.
void RejectUnknownKeys(const Json& object, std::initializer_list<const char*> allowed, const std::string& where);
