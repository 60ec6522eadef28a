// The functions the game program takes from its page (see
// platform/backends/web/WebImports.h). Each hands its numbers and strings to
// the page's own script (page.js), which keeps the canvas, input, sound and
// storage; nothing here holds state.
mergeInto(LibraryManager.library, {
  // A malloc'd copy of a JavaScript string as UTF-8, for the program to free; its
  // length goes to `bytesOut`, so a NUL inside the string is kept.
  $bistroNewString__deps: ['malloc'],
  $bistroNewString: function (text, bytesOut) {
    var bytes = lengthBytesUTF8(text);
    var at = _malloc(bytes + 1);
    stringToUTF8(text, at, bytes + 1);
    HEAP32[bytesOut >> 2] = bytes;
    return at;
  },
  // The program's UTF-8 of a given length as a JavaScript string, NULs and all
  // (UTF8ToString stops at the first one).
  $bistroText: function (at, bytes) {
    return new TextDecoder().decode(HEAPU8.subarray(at, at + bytes));
  },
  bistro_web_canvas_size: function (width, height) {
    var size = Module.bistro.canvasSize();
    HEAP32[width >> 2] = size[0];
    HEAP32[height >> 2] = size[1];
  },
  bistro_web_string: function (id, text) {
    Module.bistro.strings[id] = UTF8ToString(text);
  },
  bistro_web_strings_reset: function () {
    Module.bistro.resetStrings();
  },
  bistro_web_draw: function (items, count, r, g, b, screenWidth, screenHeight) {
    Module.bistro.draw(HEAPF32, items >> 2, count, r, g, b, screenWidth, screenHeight);
  },
  bistro_web_take_events: function (out, maxEvents) {
    return Module.bistro.takeEvents(HEAPF32, out >> 2, maxEvents);
  },
  bistro_web_take_hidden: function () {
    return Module.bistro.takeHidden();
  },
  bistro_web_back_wanted: function (wanted) {
    Module.bistro.backWanted(wanted !== 0);
  },
  bistro_web_audio_clip: function (clipId, samples, count, sampleRate) {
    Module.bistro.sound.clip(clipId, HEAPF32.slice(samples >> 2, (samples >> 2) + count), sampleRate);
  },
  bistro_web_audio_play: function (sourceId, clipId, loop, volume) {
    Module.bistro.sound.play(sourceId, clipId, loop !== 0, volume);
  },
  bistro_web_audio_stop: function (sourceId) {
    Module.bistro.sound.stop(sourceId);
  },
  bistro_web_audio_volume: function (sourceId, volume) {
    Module.bistro.sound.volume(sourceId, volume);
  },
  bistro_web_audio_master: function (volume) {
    Module.bistro.sound.master(volume);
  },
  bistro_web_can_vibrate: function () {
    return Module.bistro.vibration.can() ? 1 : 0;
  },
  bistro_web_vibrate: function (milliseconds) {
    Module.bistro.vibration.vibrate(milliseconds);
  },
  bistro_web_audio_started: function () {
    return Module.bistro.sound.started() ? 1 : 0;
  },
  bistro_web_store_count: function () {
    return Module.bistro.store.count();
  },
  bistro_web_store_key__deps: ['$bistroNewString'],
  bistro_web_store_key: function (index, bytes) {
    return bistroNewString(Module.bistro.store.key(index), bytes);
  },
  bistro_web_store_value__deps: ['$bistroNewString'],
  bistro_web_store_value: function (index, bytes) {
    return bistroNewString(Module.bistro.store.value(index), bytes);
  },
  bistro_web_store_put__deps: ['$bistroText'],
  bistro_web_store_put: function (key, keyBytes, value, valueBytes) {
    Module.bistro.store.put(bistroText(key, keyBytes), bistroText(value, valueBytes));
  },
  bistro_web_store_commit: function () {
    return Module.bistro.store.commit();
  },
  bistro_web_notice: function (message, seconds) {
    var text = UTF8ToString(message);
    if (text !== '') console.warn(text);
    Module.bistro.notice(text, seconds);
  },
  bistro_web_warn: function (message) {
    console.warn(UTF8ToString(message));
  },
  bistro_web_frame_done: function (milliseconds, drew, passed) {
    Module.bistro.frameDone(milliseconds, drew !== 0, passed !== 0);
  },
});
