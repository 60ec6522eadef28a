/*
 * Keeps preferences in memory and mirrors each write to the page's storage. The constructor loads
 * the entries under the game's prefix. Write updates memory first, queues the text, and commits at
 * once unless a batch is open; the outermost EndBatch commits what was queued meanwhile.
 */
#include "platform/backends/web/WebPrefStore.h"

#include <cstdlib>
#include <memory>

#include "platform/backends/web/WebImports.h"
#include "platform/backends/web/WebValueText.h"

namespace {
// Takes a malloc'd string from the page.
std::string Adopt(char* text) {
    // Frees the page's buffer even if building the string throws; a null pointer gives an empty
    // string.
    std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
    return text ? std::string(text) : std::string();
}
}  // namespace

WebPrefStore::WebPrefStore() { Load(); }

void WebPrefStore::Load() {
    const std::string prefix = WebValueText::kKeyPrefix;
    const int count = bistro_web_store_count();
    for (int i = 0; i < count; ++i) {
        const std::string key = Adopt(bistro_web_store_key(i));
        if (key.compare(0, prefix.size(), prefix) != 0) continue;  // another page's entry on this site
        const std::string text = Adopt(bistro_web_store_value(i));
        const std::string name = key.substr(prefix.size());
        if (std::optional<PrefValue> value = WebValueText::Parse(text)) {
            memory_.Set(name, *value);
            continue;
        }
        const std::string message = "Saved setting \"" + name + "\" in localStorage (" + key + ") holds \"" + text +
                                    "\", which is not an int:, float: or string: value; the game uses its default";
        bistro_web_warn(message.c_str());
    }
}

void WebPrefStore::Write(const std::string& key, const PrefValue& value) {
    memory_.Set(key, value);
    const std::string storedKey = WebValueText::kKeyPrefix + key;
    bistro_web_store_put(storedKey.c_str(), WebValueText::Format(value).c_str());
    ++queued_;
    if (batchDepth_ == 0) Commit();
}

void WebPrefStore::EndBatch() {
    // An EndBatch without a BeginBatch leaves the depth at 0. From depth 2, the first EndBatch
    // only lowers it to 1 and commits nothing.
    if (batchDepth_ > 0) --batchDepth_;
    if (batchDepth_ == 0 && queued_ > 0) Commit();
}

void WebPrefStore::Commit() {
    // Cleared whatever the outcome, so an empty batch after a refused commit does not commit
    // again.
    queued_ = 0;
    if (bistro_web_store_commit() == 1) return;
    bistro_web_warn("The browser refused to save settings in localStorage (full, or switched off); "
                    "they last only until this page closes");
}
