#pragma once
// The loader's view of JSON. Internal to scene_io: only its .cpp files include
// this header, so the rest of the game never sees the JSON library.
#include <nlohmann/json.hpp>
#include <string>

// Keeps keys in file order, so the first error reported is the first in the file.
using Json = nlohmann::ordered_json;

// The largest scene, part, template or materials file read; the game's own are
// a few tens of kilobytes.
constexpr size_t kMaxSceneFileBytes = size_t{4} << 20;
// The deepest nesting of lists and objects read; the game's own files nest a
// dozen levels.
constexpr size_t kMaxJsonDepth = 200;

// Reads and parses a whole file. A missing file, a folder, a file over
// kMaxSceneFileBytes, nesting deeper than kMaxJsonDepth, a syntax error or a
// number beyond the range of a double throws SceneFileError naming `shownAs`
// and, for the last three, the line and column.
Json ReadJsonFile(const std::string& path, const std::string& shownAs);

// A short rendering of a value for "got ..." in messages.
std::string ShortJson(const Json& value);

// Throws SceneFileError (at `where`) when `object` has a key outside `allowed`.
void RejectUnknownKeys(const Json& object, std::initializer_list<const char*> allowed, const std::string& where);
