#include "platform/scene_io/SceneJson.h"

#include <fstream>
#include <sstream>

#include "platform/scene_io/SceneFileError.h"

namespace {
std::string LineAndColumn(const std::string& text, size_t byte) {
    // nlohmann counts bytes from 1 and points at the last byte it read.
    size_t end = std::min(byte > 0 ? byte - 1 : 0, text.size());
    size_t line = 1, column = 1;
    for (size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// nlohmann's message starts with its own id and position; keep what went wrong.
std::string SyntaxProblem(const std::string& what) {
    size_t at = what.find("parse error");
    size_t colon = at == std::string::npos ? std::string::npos : what.find(": ", at);
    return colon == std::string::npos ? what : what.substr(colon + 2);
}
}  // namespace

Json ReadJsonFile(const std::string& path, const std::string& shownAs) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SceneFileError(shownAs + ": the file cannot be opened");
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string text = buffer.str();
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& e) {
        throw SceneFileError(shownAs + ": " + LineAndColumn(text, e.byte) + ": " + SyntaxProblem(e.what()));
    }
}

std::string ShortJson(const Json& value) {
    std::string text = value.dump();
    constexpr size_t kLimit = 60;
    if (text.size() > kLimit) text = text.substr(0, kLimit) + "...";
    return text;
}

void RejectUnknownKeys(const Json& object, std::initializer_list<const char*> allowed, const std::string& where) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool known = false;
        for (const char* key : allowed) known = known || it.key() == key;
        if (known) continue;
        std::string list;
        for (const char* key : allowed) list += (list.empty() ? "" : ", ") + std::string(key);
        throw SceneFileError(where + ": unknown key \"" + it.key() + "\" (known keys: " + list + ")");
    }
}
