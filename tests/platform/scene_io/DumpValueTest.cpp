// Values handed to the scene dump come out as the JSON they stand for.
#include "platform/scene_io/DumpValue.h"

#include <gtest/gtest.h>

namespace {

// Compares the text of each DumpValue in a table with the exact JSON expected. Infinity becomes
// null, and a cut-off UTF-8 sequence becomes the replacement character. Add on an empty value
// makes it a list, and setting a field twice keeps its first place with the last value.
TEST(DumpValueTest, EachKindOfValueAsJson) {
    const struct {
        DumpValue value;
        std::string json;
    } cases[] = {
        {DumpValue(), "null"},
        {DumpValue(true), "true"},
        {DumpValue(-15), "-15"},
        {DumpValue(33.67999f), "33.68"},
        {DumpValue(0.1f), "0.1"},
        {DumpValue(1.0 / 0.0), "null"},
        {DumpValue("say \"hi\"\n"), R"("say \"hi\"\n")"},
        {DumpValue(std::string("caf\xC3")), "\"caf\xEF\xBF\xBD\""},
        {DumpValue::List(), "[]"},
        {DumpValue::Fields(), "{}"},
        {DumpValue().Add(1).Add("two").Add(DumpValue()), R"([1,"two",null])"},
        {DumpValue::Fields().Set("b", 1).Set("a", DumpValue::List().Add(false)).Set("b", 2), R"({"b":2,"a":[false]})"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.Text(), c.json);
}

}  // namespace
