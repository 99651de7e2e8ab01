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
// delivers the calls the page made before the game was running.
void boomtown_install_page_api(void* run);
// Sizes the canvas to its place on the page (CSS size times the device pixel ratio,
// at most 2); returns the canvas pixels per CSS pixel.
double boomtown_fit_canvas();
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
}
