#pragma once
// The page side of the web build: functions written in JavaScript
// (browser_library.js, linked with --js-library) that the browser back-end calls.

extern "C" {
// Writes a line to the browser console: 0 console.log, 1 console.warn, 2 console.error.
void boomtown_console(int severity, const char* text);
// Milliseconds since the page's script started (performance.now() at its start).
double boomtown_page_clock();

// Mounts `path` on IndexedDB and loads it; then calls boomtown_storage_loaded(loaded, ok).
void boomtown_mount_storage(const char* path, void* loaded);
// Stores `path` when a file in it changed since the last store (see browser_storage.h).
void boomtown_store_changes(const char* path);

// Installs window.boomtown's functions for the run `run` (see browser_page.h) and
// delivers the calls the page made before the game was running. Texts are passed to the
// game with their lengths in bytes (boomtown_page_* in browser_run.cpp), never ended by
// a zero, so that any byte of them counts.
void boomtown_install_page_api(void* run);
// Sizes the canvas to its place on the page (CSS size times the device pixel ratio,
// at most 2); returns the canvas pixels per CSS pixel.
double boomtown_fit_canvas();
// 1 when the page is a phone's or a tablet's browser (the shell page decides, with
// ?mobile=1|0 to override), else 0.
int boomtown_is_mobile_browser();
// Stops emscripten's GLFW from pressing the mouse button for touches on the canvas.
void boomtown_take_touches();
// An advert covers the game (1) or no longer does (0): window.boomtown.onadvert.
void boomtown_advert_changed(int shown);
// The game cannot run in this page: `text` goes to console.error and to the page
// (window.boomtown.onfail).
void boomtown_page_failed(const char* text);
// Hides (1) or shows (0) the mouse cursor over the canvas.
void boomtown_hide_canvas_cursor(int hidden);
// Opens `url` in a new browsing context with window.open; 0 when the browser refused.
int boomtown_open_url(const char* url);
// The parameter `name` of the page address's query into `buffer`; 0 when absent.
int boomtown_page_parameter(const char* name, char* buffer, int size);
// navigator.language ("en-US") into `buffer` (ended by a zero), empty when unknown.
void boomtown_browser_language(char* buffer, int size);
// The name of the GPU or software rasterizer behind the current WebGL context (the
// unmasked renderer where the browser tells it) into `buffer`, ended by a zero.
void boomtown_webgl_renderer(char* buffer, int size);
}
