/*
 * Passes mounting and storing of the data directory on to the page library, carrying the caller's
 * callback across that C boundary as a heap-allocated std::function.
 */
#include "engine/backends/browser_storage.h"

#include <emscripten.h>

#include <memory>
#include <utility>

#include "engine/backends/browser_library.h"

namespace {
using Loaded = std::function<void(bool)>;
}  // namespace

// Called by the page library when the stored files are loaded.
extern "C" EMSCRIPTEN_KEEPALIVE void boomtown_storage_loaded(void* loaded, int ok) {
    // Takes back what mountPersistentDirectory allocated with new and frees it on return, so each
    // pointer may be delivered here only once.
    std::unique_ptr<Loaded> owned(static_cast<Loaded*>(loaded));
    (*owned)(ok != 0);
}

namespace engine::browser {

void mountPersistentDirectory(const std::filesystem::path& directory,
                              std::function<void(bool ok)> loaded) {
    boomtown_mount_storage(directory.c_str(), new Loaded(std::move(loaded)));
}

void storeChanges(const std::filesystem::path& directory) {
    boomtown_store_changes(directory.c_str());
}

}  // namespace engine::browser
