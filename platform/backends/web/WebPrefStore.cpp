/*
 * Keeps a copy of the stored settings in memory and sends each change on to the page. The
 * constructor fills the copy from the entries under the game's key prefix. Write updates the copy,
 * queues the same value in the page and commits at once, unless a batch is open; then the commit
 * waits for the EndBatch that brings the depth back to 0. Commit compares the page's answer with
 * refused_ to decide whether the player gets a notice.
 */
#include "platform/backends/web/WebPrefStore.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/backends/web/WebImports.h"
#include "platform/backends/web/WebValueText.h"

namespace {
// Takes a malloc'd UTF-8 text of `bytes` bytes from the page.
std::string Adopt(char* text, int bytes) {
    // Takes ownership before the length is checked, so an empty text is freed too; freeing null
    // does nothing.
    std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
    return text && bytes > 0 ? std::string(text, static_cast<size_t>(bytes)) : std::string();
}

// A stored text as one line of a message: control characters (a NUL among
// them) are written as \u0000 and the like.
std::string Shown(const std::string& text) {
    std::string shown;
    // Unsigned, so that UTF-8 bytes from 0x80 up are kept as they are and not taken for negative
    // values below 0x20.
    for (unsigned char c : text) {
        if (c >= 0x20 && c != 0x7f) {
            shown += static_cast<char>(c);
            continue;
        }
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
        shown += escaped;
    }
    return shown;
}

constexpr const char* kRefused =
    "This browser refuses to save the game (storage full or switched off): your progress is kept while this page "
    "is open and saved as soon as the browser allows.";
constexpr const char* kSavedAgain = "The browser saves the game again: your progress is saved.";
}  // namespace

WebPrefStore::WebPrefStore() { Load(); }

void WebPrefStore::Load() {
    const std::string prefix = WebValueText::kKeyPrefix;
    const int count = bistro_web_store_count();
    for (int i = 0; i < count; ++i) {
        int keyBytes = 0, textBytes = 0;
        char* rawKey = bistro_web_store_key(i, &keyBytes);
        const std::string key = Adopt(rawKey, keyBytes);
        if (key.compare(0, prefix.size(), prefix) != 0) continue;  // another page's entry on this site
        char* rawText = bistro_web_store_value(i, &textBytes);
        const std::string text = Adopt(rawText, textBytes);
        const std::string name = key.substr(prefix.size());
        if (std::optional<PrefValue> value = WebValueText::Parse(text)) {
            memory_.Set(name, *value);
            continue;
        }
        const std::string message = "Saved setting \"" + Shown(name) + "\" in localStorage (" + Shown(key) +
                                    ") holds \"" + Shown(text) +
                                    "\", which is not an int:, float: or string: value as the game writes them; "
                                    "the game uses its default";
        bistro_web_warn(message.c_str());
    }
}

void WebPrefStore::Write(const std::string& key, const PrefValue& value) {
    memory_.Set(key, value);
    const std::string storedKey = WebValueText::kKeyPrefix + key;
    const std::string text = WebValueText::Format(value);
    bistro_web_store_put(storedKey.data(), static_cast<int>(storedKey.size()), text.data(),
                         static_cast<int>(text.size()));
    ++queued_;
    if (batchDepth_ == 0) Commit();
}

void WebPrefStore::EndBatch() {
    // A call without an open batch leaves the depth at 0; a negative depth would keep Write from
    // committing.
    if (batchDepth_ > 0) --batchDepth_;
    // With two nested batches the inner end only lowers the depth from 2 to 1, and a batch without
    // writes commits nothing.
    if (batchDepth_ == 0 && queued_ > 0) Commit();
}

// Said once when the browser first refuses, and once when it takes them all.
void WebPrefStore::Commit() {
    // Cleared even when the browser refuses, because the page itself keeps the waiting writes for
    // the next commit.
    queued_ = 0;
    const bool stored = bistro_web_store_commit() == 0;
    if (!stored && !refused_) {
        refused_ = true;
        bistro_web_notice(kRefused, kRefusedSeconds);
    } else if (stored && refused_) {
        refused_ = false;
        bistro_web_notice(kSavedAgain, kSavedAgainSeconds);
    }
}
