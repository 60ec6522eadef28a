#include "platform/scene_io/SceneJson.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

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

// Builds the document like the library's own parser, and remembers where the
// parser stopped when it gives up, which the library's out-of-range error for
// a number too big for a double does not carry.
class PlacedDomBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    using json_sax_dom_parser::json_sax_dom_parser;

    template <typename Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& error) {
        stoppedAt = position;
        badToken = token;
        throw error;
    }

    std::size_t stoppedAt = 0;
    std::string badToken;
};

// Reads at most kMaxSceneFileBytes (and one more, to know the file is too big):
// a device or a runaway file never fills the memory. It reads a chunk at a time,
// so a file of a few kilobytes costs a few kilobytes, not the whole limit.
std::string ReadCapped(const std::string& path, const std::string& shownAs) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        throw SceneFileError(shownAs + ": this is a folder, not a scene file");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SceneFileError(shownAs + ": the file cannot be opened");
    std::string text;
    char chunk[16 << 10];
    while (in && text.size() <= kMaxSceneFileBytes) {
        const size_t want = std::min(sizeof chunk, kMaxSceneFileBytes + 1 - text.size());
        in.read(chunk, static_cast<std::streamsize>(want));
        text.append(chunk, static_cast<size_t>(in.gcount()));
    }
    if (text.size() > kMaxSceneFileBytes)
        throw SceneFileError(shownAs + ": the file is larger than " + std::to_string(kMaxSceneFileBytes >> 20) +
                             " MB, too big for a scene file");
    if (in.bad()) throw SceneFileError(shownAs + ": the file cannot be read");
    return text;
}

// Where the text nests lists and objects deeper than kMaxJsonDepth, or npos.
// Checked before parsing: the library, and the loader after it, walk nested
// values by recursion, which a few hundred thousand brackets would overflow.
size_t TooDeepAt(const std::string& text) {
    size_t depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) return i;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return std::string::npos;
}

// nlohmann's message starts with its own id and position; keep what went wrong.
std::string SyntaxProblem(const std::string& what) {
    size_t at = what.find("parse error");
    size_t colon = at == std::string::npos ? std::string::npos : what.find(": ", at);
    return colon == std::string::npos ? what : what.substr(colon + 2);
}
}  // namespace

Json ReadJsonFile(const std::string& path, const std::string& shownAs) {
    const std::string text = ReadCapped(path, shownAs);
    if (size_t at = TooDeepAt(text); at != std::string::npos)
        throw SceneFileError(shownAs + ": " + LineAndColumn(text, at + 1) + ": lists and objects nest deeper than " +
                             std::to_string(kMaxJsonDepth) + " levels");
    Json doc;
    PlacedDomBuilder builder(doc);
    try {
        Json::sax_parse(text, &builder);
    } catch (const Json::parse_error& e) {
        throw SceneFileError(shownAs + ": " + LineAndColumn(text, e.byte) + ": " + SyntaxProblem(e.what()));
    } catch (const Json::out_of_range&) {
        // The parser stops on the number's last character; point at its first.
        const size_t start = builder.stoppedAt - std::min(builder.stoppedAt, builder.badToken.size() - 1);
        throw SceneFileError(shownAs + ": " + LineAndColumn(text, start) + ": the number " + builder.badToken +
                             " is out of range");
    }
    return doc;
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
