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

// ---- preference store (localStorage)
int bistro_web_store_count(void);
// The key and the value of entry `index`, as malloc'd UTF-8 the caller frees.
char* bistro_web_store_key(int index);
char* bistro_web_store_value(int index);
// Queues a write; commit stores every queued write, all or (when the browser
// refuses one) none, before it returns 1 (stored) or 0 (refused).
void bistro_web_store_put(const char* key, const char* value);
int bistro_web_store_commit(void);
// A line on the browser console.
void bistro_web_warn(const char* message);

// ---- timing
// The main-thread time one frame took, and whether it drew.
void bistro_web_frame_done(double milliseconds, int drew);
}

enum class WebEventKind { MouseDown = 1, MouseUp, MouseMove, TouchDown, TouchMove, TouchUp, Back };
