#pragma once
// The text labels of a runner's scene dump (dump-scene): what each shows, in
// which colour, and where it is drawn, read back from the "text" and "label"
// fields of every entry that has them.
#include <string>
#include <vector>

#include "tests/screenshots/PictureMeasures.h"

namespace dumped_labels {

struct DumpedLabel {
    std::string path, text;
    bool shown = false;     // active in the hierarchy and switched on
    uint8_t colour[3]{};    // 0..255
    float alpha = 1;
    float box[4]{};         // x, y, width, height in pixels; a world label's width is 0
    float lineHeight = 0;   // pixels
    bool ui = false;
};

// Every label of the dump, in dump order; none when the file cannot be read.
std::vector<DumpedLabel> Read(const std::string& dumpFile);

// The pixels the label's letters can cover: its rect for a UI label, for a world
// label a line around its anchor as wide as its text can run.
picture_measures::Box InkBox(const DumpedLabel& label);

// Characters of a UTF-8 text (code points), for a line's likely width.
int Characters(const std::string& text);

}  // namespace dumped_labels
