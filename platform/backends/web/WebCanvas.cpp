/*
 * Turns a draw list into one flat float array for the page and skips a frame that looks the same
 * as the last one drawn. Present compares, keeps a copy for the next comparison, then encodes each
 * item into its own row, with strings replaced by ids.
 */
#include "platform/backends/web/WebCanvas.h"

#include "platform/backends/web/WebImports.h"

bool WebCanvas::Present(const DrawList& list) {
    if (shown_ && SameFrame(list, last_)) return false;
    last_ = list;
    shown_ = true;
    // Must come before the first Encode: a reset between items would leave earlier rows holding
    // ids the page has forgotten.
    strings_.BeginFrame();
    rows_.resize(list.items.size() * kFloats);
    // Rows are packed without gaps, so item 2 starts at float 32.
    for (size_t i = 0; i < list.items.size(); ++i) Encode(list.items[i], &rows_[i * kFloats]);
    const Color& c = list.clearColor;
    bistro_web_draw(rows_.data(), static_cast<int>(list.items.size()), c.r, c.g, c.b, list.screenWidth,
                    list.screenHeight);
    return true;
}

void WebCanvas::Encode(const DrawItem& item, float* out) {
    const float row[kFloats] = {item.kind == DrawKind::Text ? 1.0f : 0.0f,
                                static_cast<float>(strings_.Id(item.texture)),
                                static_cast<float>(strings_.Id(item.text)),
                                static_cast<float>(strings_.Id(item.objectName)),
                                item.x,
                                item.y,
                                item.width,
                                item.height,
                                item.rotation,
                                item.color.r,
                                item.color.g,
                                item.color.b,
                                item.color.a,
                                item.textureOffset.x,
                                item.textureOffset.y,
                                static_cast<float>(item.align)};
    for (int i = 0; i < kFloats; ++i) out[i] = row[i];
}
