/*
 * Resolves the widget on each refresh and writes the phrase's translation into it, so a Text added
 * later is still found.
 */
#include "kits/localization/localized_text.h"

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref_remapper.h"
#include "kits/localization/localization.h"

namespace kits::localization {

void LocalizedText::remapRefs(const engine::RefRemapper& remap) {
    remap(target);
}

void LocalizedText::refresh() {
    engine::Text* widget = target.get();
    if (widget == nullptr) widget = gameObject().getComponent<engine::Text>();
    // An empty phrase leaves the widget's text as it is.
    if (widget == nullptr || phrase.empty()) return;
    widget->text = Localization::of(engine()).translation(phrase);
}

}  // namespace kits::localization
