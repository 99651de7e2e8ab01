/*
 * Turns stored flags into the interactable state of the buttons in allLevel. The position in the
 * list forms the key, so reordering the list changes which flag governs which button.
 */
#include "game/flow/level_unlock.h"

#include <cstddef>
#include <string>

#include "engine/prefs/preference_store.h"
#include "engine/scene/engine.h"
#include "engine/scene/ref_remapper.h"

void LevelUnlock::LoadLevelStatus() {
    engine::PreferenceStore& prefs = engine().prefs();
    for (std::size_t i = 0; i < allLevel.size(); ++i) {
        const std::string key = "Level" + std::to_string(i);
        if (i == 0) {
            prefs.setInt(key, 1);
            continue;
        }
        // A flag that was never stored reads as 0, so its button is locked.
        if (allLevel[i]) allLevel[i]->interactable = prefs.getInt(key, 0) == 1;
    }
}

void LevelUnlock::remapRefs(const engine::RefRemapper& remap) {
    remap(allLevel);
}
