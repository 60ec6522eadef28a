/*
 * Reads one JSON value into a typed field, or throws a SceneFileError that tells where the value
 * sits in the file. The JSON type is tested before get is called, because get on a wrong type
 * would throw the JSON library's own error without that place. Nested values go through Child,
 * which pairs the inner value with its own place and passes the resolver on. Names of objects and
 * materials are handed to the resolver, template names to Templates.
 */
#include "platform/scene_io/JsonFieldReader.h"

#include <cxxabi.h>

#include <cctype>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "platform/audio/AudioBank.h"
#include "platform/scene_io/AssetPaths.h"
#include "platform/scene_io/SceneFileError.h"
#include "platform/scene_io/Templates.h"

// The value is kept by reference, so the JSON document must outlive this reader and its children.
JsonFieldReader::JsonFieldReader(const Json& value, SourcePlace place, ReferenceResolver* resolver)
    : value_(value), place_(std::move(place)), resolver_(resolver) {}

namespace {
// A compiler's name for a class ("8IoTarget", "N5kitch4LidE"), as typeid gives it.
bool LooksMangled(const std::string& word) {
    if (word.empty()) return false;
    // In "N5kitch4LidE" the digits start at index 1, in "8IoTarget" at 0. A letter or underscore
    // must follow them, so a plain "42" is left alone.
    size_t i = word[0] == 'N' ? 1 : 0;
    size_t digits = i;
    while (digits < word.size() && std::isdigit(static_cast<unsigned char>(word[digits]))) ++digits;
    return digits > i && digits < word.size() &&
           (std::isalpha(static_cast<unsigned char>(word[digits])) || word[digits] == '_');
}

// The engine's component references report "has no <typeid name> component";
// show the plain class name there. Only that form is touched, since other
// messages may quote the author's text.
std::string ReadableClassNames(const std::string& problem) {
    static const std::string kBefore = "has no ", kAfter = " component";
    size_t start = problem.find(kBefore);
    if (start == std::string::npos) return problem;
    start += kBefore.size();
    size_t end = problem.find(kAfter, start);
    if (end == std::string::npos) return problem;
    // "has no 8IoTarget component" gives the word 8IoTarget; the text on both sides of it is kept
    // as it is.
    const std::string word = problem.substr(start, end - start);
    if (!LooksMangled(word)) return problem;
    int status = 1;
    char* plain = abi::__cxa_demangle(word.c_str(), nullptr, nullptr, &status);
    std::string name = status == 0 && plain ? plain : word;
    // __cxa_demangle allocates its result with malloc, so it goes back through free, after the
    // copy into name. On failure the pointer is null, which free accepts.
    std::free(plain);
    // Just the last part is shown: N5kitch4LidE demangles to kitch::Lid and is reported as Lid.
    if (size_t colons = name.rfind("::"); colons != std::string::npos) name = name.substr(colons + 2);
    return problem.substr(0, start) + name + problem.substr(end);
}
}  // namespace

void JsonFieldReader::Fail(const std::string& problem) {
    throw SceneFileError(place_.Message(ReadableClassNames(problem)));
}

void JsonFieldReader::Expected(const std::string& what) {
    throw SceneFileError(place_.Message("expected " + what + ", got " + ShortJson(value_)));
}

// The returned reference stays valid until this reader is destroyed: each child has its own
// allocation, so growing the vector moves the pointers and not the readers.
JsonFieldReader& JsonFieldReader::Child(const Json& value, SourcePlace place) {
    children_.push_back(std::make_unique<JsonFieldReader>(value, std::move(place), resolver_));
    return *children_.back();
}

void JsonFieldReader::Read(int& out) {
    // The unsigned test has to come first, because is_number_integer is true for unsigned values
    // too, and one above the int64_t range would wrap when read as int64_t.
    if (value_.is_number_unsigned()) {
        if (value_.get<uint64_t>() <= static_cast<uint64_t>(INT_MAX)) {
            out = static_cast<int>(value_.get<uint64_t>());
            return;
        }
    } else if (value_.is_number_integer()) {
        int64_t v = value_.get<int64_t>();
        if (v >= INT_MIN && v <= INT_MAX) {
            out = static_cast<int>(v);
            return;
        }
    } else if (value_.is_number_float()) {
        // 3.0 is a whole number as far as the author is concerned.
        double v = value_.get<double>();
        // 2.5 fails the first test and 1e10 the range; both end in the error below. The range is
        // tested before the cast because converting a double that does not fit an int is
        // undefined.
        if (std::floor(v) == v && v >= INT_MIN && v <= INT_MAX) {
            out = static_cast<int>(v);
            return;
        }
    }
    Expected("a whole number");
}

namespace {
constexpr const char* kFloatRange = "a number within the range of a float (about 3.4e38 either way)";

// A double beyond float range would turn into an infinity in the scene.
bool FitsFloat(const Json& number) { return std::fabs(number.get<double>()) <= FLT_MAX; }
}  // namespace

void JsonFieldReader::Read(float& out) {
    // Expected throws, so FitsFloat below sees numbers only; its get<double> would throw on other
    // types.
    if (!value_.is_number()) Expected("a number");
    if (!FitsFloat(value_)) Expected(kFloatRange);
    out = value_.get<float>();
}

void JsonFieldReader::Read(bool& out) {
    if (!value_.is_boolean()) Expected("true or false");
    out = value_.get<bool>();
}

void JsonFieldReader::Read(std::string& out) {
    if (!value_.is_string()) Expected("a string");
    out = value_.get<std::string>();
}

// `out` must have room for `count` values. A bad element can leave the earlier ones written, so
// the vector reads pass a local array and assign their result after success.
void JsonFieldReader::ReadNumbers(float* out, size_t count, const char* what) {
    if (!value_.is_array() || value_.size() != count) Expected(what);
    for (size_t i = 0; i < count; ++i) {
        if (!value_[i].is_number()) Expected(what);
        if (!FitsFloat(value_[i])) Expected(std::string(what) + ", each " + kFloatRange);
        out[i] = value_[i].get<float>();
    }
}

void JsonFieldReader::Read(Vector2& out) {
    float v[2];
    ReadNumbers(v, 2, "an array of 2 numbers [x, y]");
    out = {v[0], v[1]};
}

void JsonFieldReader::Read(Vector3& out) {
    float v[3];
    ReadNumbers(v, 3, "an array of 3 numbers [x, y, z]");
    out = {v[0], v[1], v[2]};
}

namespace {
const char* const kColorForms = "a colour: [r, g, b] or [r, g, b, a] from 0 to 1, \"#RRGGBB\" or \"#RRGGBBAA\"";

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

// Needs a string value, which Read(Color&) has tested. `out` is written only once all the digits
// have been read.
bool JsonFieldReader::ReadHexColor(Color& out) {
    const std::string s = value_.get<std::string>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    float channel[4] = {1, 1, 1, 1};
    // i steps over the digit pairs and c over the channels: "#FF8000" gives 255/255 = 1, 128/255 =
    // about 0.502 and 0, and alpha keeps its 1. The length of 7 or 9 ensures that s[i + 1] exists.
    for (size_t i = 1, c = 0; i < s.size(); i += 2, ++c) {
        int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
        if (hi < 0 || lo < 0) return false;
        channel[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {channel[0], channel[1], channel[2], channel[3]};
    return true;
}

void JsonFieldReader::Read(Color& out) {
    if (value_.is_string()) {
        if (!ReadHexColor(out)) Expected(kColorForms);
        return;
    }
    if (!value_.is_array() || (value_.size() != 3 && value_.size() != 4)) Expected(kColorForms);
    // With three numbers alpha stays 1.
    float channel[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < value_.size(); ++i) {
        if (!value_[i].is_number()) Expected(kColorForms);
        channel[i] = value_[i].get<float>();
        if (channel[i] < 0 || channel[i] > 1) Expected(kColorForms);
    }
    out = {channel[0], channel[1], channel[2], channel[3]};
}

// Expects an object: Read(Material&) and the materials table both test for one before they call
// this.
void JsonFieldReader::ReadInlineMaterial(Material& out) {
    RejectUnknownKeys(value_, {"name", "color", "texture", "offset"}, place_.Describe());
    // Starting from a default material keeps old values of `out` from showing through where a key
    // is left out.
    out = Material{};
    if (value_.contains("name")) Child(value_["name"], place_.WithMember("name")).Read(out.name);
    if (value_.contains("color")) Child(value_["color"], place_.WithMember("color")).Read(out.color);
    if (value_.contains("texture")) Child(value_["texture"], place_.WithMember("texture")).Read(out.mainTexture);
    if (value_.contains("offset")) Child(value_["offset"], place_.WithMember("offset")).Read(out.mainTextureOffset);
}

void JsonFieldReader::Read(Material& out) {
    if (value_.is_object()) {
        ReadInlineMaterial(out);
        return;
    }
    if (!value_.is_string()) Expected("a material name or {\"color\": ..., \"texture\": ..., \"offset\": ...}");
    // This text is reported when there is no resolver; one that finds nothing replaces it with its
    // own reason.
    std::string problem = "named materials cannot be used here";
    const Material* named = resolver_ ? resolver_->FindMaterial(value_.get<std::string>(), problem) : nullptr;
    if (!named) Fail(problem);
    out = *named;
}

void JsonFieldReader::Read(Sprite& out) {
    if (value_.is_string()) {
        out.texture = value_.get<std::string>();
        return;
    }
    // The object must hold "texture" and nothing else, so an extra key is an error here too.
    if (!value_.is_object() || value_.size() != 1 || !value_.contains("texture"))
        Expected("a texture descriptor such as \"glyph:...\" or {\"texture\": ...}");
    Child(value_["texture"], place_.WithMember("texture")).Read(out.texture);
}

void JsonFieldReader::Read(AudioClipRef& out) {
    if (!value_.is_string()) Expected("the name of an audio clip");
    out.name = value_.get<std::string>();
    // The game names its sounds before any scene loads, so an unknown name is a
    // typo in the file. (A test world without sounds has nothing to check against.)
    if (!out.name.empty() && AudioBank::Count() > 0 && !AudioBank::Has(out.name))
        Fail("no audio clip named \"" + out.name + "\" has been made");
}

// JSON null gives nullptr without an error, while a path that finds nothing throws.
GameObject* JsonFieldReader::ReadObject() {
    if (value_.is_null()) return nullptr;
    if (value_.is_string()) {
        std::string problem = "object references cannot be made here";
        GameObject* found = resolver_ ? resolver_->FindObject(value_.get<std::string>(), problem) : nullptr;
        if (!found) Fail(problem);
        return found;
    }
    if (value_.is_object() && value_.size() == 1 && value_.contains("template"))
        return ReadTemplate(value_["template"]);
    Expected("an object path such as \"Canvas/MoneyText\", {\"template\": \"Name\"} or null");
}

GameObject* JsonFieldReader::ReadTemplate(const Json& name) {
    // Going through Child makes the error name the "template" member and show its value, not the
    // object around it.
    if (!name.is_string()) Child(name, place_.WithMember("template")).Expected("a template name");
    const std::string n = name.get<std::string>();
    // The name is checked before it becomes part of a file path.
    if (!Templates::IsValidName(n))
        Fail("template name \"" + n + "\" is not allowed: a template name has only letters, digits, '-' and '_'");
    // This must come before Get: a template that names itself, directly or through another one,
    // would otherwise be asked for again while its own load is still running.
    if (Templates::IsLoading(n)) Fail("template \"" + n + "\" refers back to itself while it is being loaded");
    if (!Templates::Exists(n))
        Fail("no template \"" + n + "\" (" + AssetPaths::Display(AssetPaths::TemplateFile(n)) + " does not exist)");
    // A broken template file reports its own file and place.
    return Templates::Get(n);
}

size_t JsonFieldReader::ArraySize() {
    if (!value_.is_array()) Expected("an array");
    return value_.size();
}

FieldReader& JsonFieldReader::Element(size_t i) {
    // Asking for index 2 of a two-value array reports that at least 3 values are expected.
    if (!value_.is_array() || i >= value_.size()) Expected("an array of at least " + std::to_string(i + 1) + " values");
    return Child(value_[i], place_.WithElement(i));
}
