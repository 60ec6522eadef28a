#pragma once
// The page's side of the web backend: functions the page's script
// (web/bistro_imports.js) gives the program. Only the web backend calls them.
#include <cstdint>

extern "C" {
// ---- canvas
// The canvas's backing store in device pixels: what the game lays out for.
void bistro_web_canvas_size(int* width, int* height);
// Gives string `id` its text; draw items name their texture, text and object by id.
void bistro_web_string(int id, const char* utf8);
// Every string id is forgotten (the page drops what it cached for them).
void bistro_web_strings_reset(void);
// Clears to the colour and draws `count` items of WebDrawItem::kFloats floats each.
void bistro_web_draw(const float* items, int count, float clearR, float clearG, float clearB, int screenWidth,
                     int screenHeight);

// ---- input and page
// Moves up to `maxEvents` pending events into `out`, four floats each (WebEventKind,
// pointer id, x, y in canvas pixels); returns how many.
int bistro_web_take_events(float* out, int maxEvents);
// 1 once after the page was hidden (another tab, the phone locked).
int bistro_web_take_hidden(void);
// 1 while the back key means something on the screen shown (0 on the main menu):
// the page then keeps a history entry for a phone's Back gesture.
void bistro_web_back_wanted(int wanted);

// ---- sound
void bistro_web_audio_clip(int clipId, const float* samples, int count, int sampleRate);
// A source id below 0 plays a one-shot.
void bistro_web_audio_play(int sourceId, int clipId, int loop, float volume);
void bistro_web_audio_stop(int sourceId);
void bistro_web_audio_volume(int sourceId, float volume);
void bistro_web_audio_master(float volume);
// 1 once the page's audio context exists (made on the player's first touch).
int bistro_web_audio_started(void);

// ---- vibration (the Vibration API)
// 1 when the page can make the device vibrate.
int bistro_web_can_vibrate(void);
void bistro_web_vibrate(int milliseconds);

// ---- preference store (localStorage)
int bistro_web_store_count(void);
// The key and the value of entry `index`, as malloc'd UTF-8 the caller frees;
// `bytes` gets the length, which counts any NUL inside.
char* bistro_web_store_key(int index, int* bytes);
char* bistro_web_store_value(int index, int* bytes);
// Queues a write of UTF-8 texts of the given lengths. Commit stores every write
// that waits, all of them or (when the browser refuses one) none, and returns
// how many still wait: 0 when all are stored. The page keeps the ones that wait
// and tries them again with the next commit and when it is hidden or closed.
void bistro_web_store_put(const char* key, int keyBytes, const char* value, int valueBytes);
int bistro_web_store_commit(void);
// A line for the player over the game, and on the browser console; an empty
// one takes the line away. With `seconds` above 0 it goes by itself after that.
void bistro_web_notice(const char* message, int seconds);
// A line on the browser console.
void bistro_web_warn(const char* message);

// ---- timing
// The main-thread time one frame took, whether it drew, and whether it was
// passed unrun (nothing was due in it and no input came).
void bistro_web_frame_done(double milliseconds, int drew, int passed);
}

enum class WebEventKind { MouseDown = 1, MouseUp, MouseMove, TouchDown, TouchMove, TouchUp, Back };
