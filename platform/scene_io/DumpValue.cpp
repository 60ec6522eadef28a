/*
 * Grows a tree of values through Add and Set and turns it into JSON text. Text hands the root to
 * ToJson, which calls itself for the items of lists and fields, so the JSON type appears only in
 * that last step.
 */
#include "platform/scene_io/DumpValue.h"

#include <cmath>

#include "platform/scene_io/SceneJson.h"

namespace {
Json ToJson(const DumpValue& v) {
    struct Visit {
        Json operator()(std::monostate) const { return nullptr; }
        Json operator()(bool b) const { return b; }
        Json operator()(double d) const {
            if (!std::isfinite(d)) return nullptr;  // JSON has no infinity
            // 12.34567 becomes 123456.7, then 123457, then 12.3457.
            const double rounded = std::round(d * 1e4) / 1e4;
            // A whole result is written as an integer: 3.00001 rounds to 3 and prints as 3, not
            // 3.0. The bound keeps the cast well inside the range of long long.
            if (rounded == std::trunc(rounded) && std::fabs(rounded) < 1e15) return static_cast<long long>(rounded);
            return rounded;
        }
        Json operator()(const std::string& s) const { return s; }
        Json operator()(const DumpValue::Items& items) const {
            Json list = Json::array();
            for (const DumpValue& item : items) list.push_back(ToJson(item));
            return list;
        }
        Json operator()(const DumpValue::Keyed& fields) const {
            Json object = Json::object();
            for (const auto& [key, item] : fields) object[key] = ToJson(item);
            return object;
        }
    };
    return std::visit(Visit{}, v.value());
}
}  // namespace

DumpValue DumpValue::List() {
    DumpValue v;
    v.value_ = Items{};
    return v;
}

DumpValue DumpValue::Fields() {
    DumpValue v;
    v.value_ = Keyed{};
    return v;
}

DumpValue& DumpValue::Add(DumpValue item) {
    // Only an empty value changes its kind. On a number, a text or fields, std::get below throws
    // std::bad_variant_access.
    if (std::holds_alternative<std::monostate>(value_)) value_ = Items{};
    std::get<Items>(value_).push_back(std::move(item));
    return *this;
}

DumpValue& DumpValue::Set(const std::string& key, DumpValue item) {
    if (std::holds_alternative<std::monostate>(value_)) value_ = Keyed{};
    Keyed& fields = std::get<Keyed>(value_);
    // A key set again keeps its first position in the list.
    for (auto& [k, v] : fields)
        if (k == key) {
            v = std::move(item);
            return *this;
        }
    fields.emplace_back(key, std::move(item));
    return *this;
}

std::string DumpValue::Text() const { return ToJson(*this).dump(-1, ' ', false, Json::error_handler_t::replace); }
