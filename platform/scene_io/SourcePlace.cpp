/*
 * Builds the text that places an error within a file. The With functions return changed copies, so
 * a reader can descend into nested values and keep its own place intact.
 */
#include "platform/scene_io/SourcePlace.h"

std::string SourcePlace::Describe() const {
    std::string out = file;
    std::string sep = ": ";
    auto add = [&](const char* kind, const std::string& value) {
        if (value.empty()) return;
        out += sep + kind + " \"" + value + "\"";
        sep = ", ";
    };
    add("material", material);
    add("object", object);
    add("component", component);
    add("field", field);
    return out;
}

SourcePlace SourcePlace::WithField(const std::string& name) const {
    SourcePlace p = *this;
    p.field = name;
    return p;
}

SourcePlace SourcePlace::WithElement(size_t index) const {
    return WithField(field + "[" + std::to_string(index) + "]");
}

SourcePlace SourcePlace::WithMember(const std::string& key) const {
    // At the top level the key stands alone, avoiding a leading dot as in ".color".
    return WithField(field.empty() ? key : field + "." + key);
}
