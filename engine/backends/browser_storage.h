#pragma once
// The data directory of a web page: a folder of emscripten's file system kept in the
// browser's IndexedDB (IDBFS).
//
// mountPersistentDirectory() mounts it and loads what was stored; `loaded` is called
// (from a later browser task) once that is done. storeChanges(), called after each
// frame, writes the folder back when a file in it changed since the last store (a
// walk over names, sizes and modification times; nothing is written when nothing
// changed). One store runs at a time; changes made meanwhile are stored after it.
//
// One page at a time: the folder is taken with a Web Lock named after it, held for the
// page's life (the browser releases it when the page goes away), so a second tab of the
// game waits, saying so, until the first one is closed; otherwise each tab's stores
// would undo the other's saves.
//
// Crash safety: the engine replaces files whole and within one frame (write a
// temporary file, rename it over the old one), and stores run between frames, so a
// store never sees a half-written file. Each store is one IndexedDB read-write
// transaction, which the browser commits whole or not at all: a page closed or
// reloaded during a store leaves IndexedDB as the previous store left it, with the
// last completely stored save.

#include <filesystem>
#include <functional>

namespace engine::browser {

// `loaded(ok)`: ok is false when the stored files could not be read: the run then
// starts with none, the reason is on the console, and nothing is stored in this run,
// so that what could not be read is not replaced.
void mountPersistentDirectory(const std::filesystem::path& directory,
                              std::function<void(bool ok)> loaded);
void storeChanges(const std::filesystem::path& directory);

}  // namespace engine::browser
