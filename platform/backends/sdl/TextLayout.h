#pragma once
// Breaks a text item into lines: at every '\n', and between words wherever a line
// would grow wider than the item's box. A single word wider than the box keeps its
// own line; the painter then shrinks the whole block to fit.
#include <functional>
#include <string>
#include <vector>

class TextLayout {
public:
    using Measure = std::function<float(const std::string&)>;

    // `maxWidth` <= 0 means no wrapping, only the explicit line breaks.
    static std::vector<std::string> WrapLines(const std::string& text, float maxWidth, const Measure& measure) {
        std::vector<std::string> lines;
        size_t start = 0;
        for (;;) {
            size_t end = text.find('\n', start);
            std::string paragraph = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
            if (maxWidth <= 0) lines.push_back(paragraph);
            else WrapParagraph(paragraph, maxWidth, measure, lines);
            if (end == std::string::npos) break;
            start = end + 1;
        }
        return lines;
    }

private:
    static void WrapParagraph(const std::string& paragraph, float maxWidth, const Measure& measure,
                              std::vector<std::string>& lines) {
        std::string line;
        size_t i = 0;
        bool any = false;
        while (i <= paragraph.size()) {
            size_t space = paragraph.find(' ', i);
            std::string word = paragraph.substr(i, space == std::string::npos ? std::string::npos : space - i);
            std::string candidate = any ? line + " " + word : word;
            if (any && measure(candidate) > maxWidth) {
                lines.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
            any = true;
            if (space == std::string::npos) break;
            i = space + 1;
        }
        lines.push_back(line);
    }
};
