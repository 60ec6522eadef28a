/*
 * Maps alignment names to TextAlign values for the field system, accepting capitalised or
 * all-lowercase spellings and reporting other names through the reader.
 */
#pragma once
// Lets scene files write a text alignment as "Left", "Center" or "Right".
#include <string>

#include "platform/core/DrawList.h"
#include "platform/core/Fields.h"

template <>
struct FieldIO<TextAlign> {
    // An unknown name leaves `v` as it was and goes to Fail.
    static void Read(FieldReader& r, TextAlign& v) {
        std::string name;
        r.Read(name);
        if (name == "Left" || name == "left") v = TextAlign::Left;
        else if (name == "Center" || name == "center") v = TextAlign::Center;
        else if (name == "Right" || name == "right") v = TextAlign::Right;
        else r.Fail("unknown alignment \"" + name + "\" (expected \"Left\", \"Center\" or \"Right\")");
    }
    static void Copy(TextAlign& dst, const TextAlign& src, const RefRemap&) { dst = src; }
};
