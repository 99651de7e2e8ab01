#pragma once
// LocalizedText: a text widget tagged with a phrase. It shows the phrase in the
// current language when it comes to life, when enabled, and whenever the language
// changes (Localization::setCurrentLanguage).
//
//   auto& title = panel.addComponent<engine::Text>("", 48);
//   panel.addComponent<kits::localization::LocalizedText>("PauseTitle");

#include <string>
#include <utility>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/text.h"

namespace kits::localization {

class LocalizedText : public engine::Cloneable<LocalizedText> {
  public:
    std::string phrase;
    // The text widget written; unset: the Text on this object.
    engine::Ref<engine::Text> target;

    LocalizedText() = default;
    explicit LocalizedText(std::string phraseName) : phrase(std::move(phraseName)) {}

    // Writes the phrase's current text into the widget.
    void refresh();

    void remapRefs(const engine::RefRemapper& remap) override;

  protected:
    void awake() override { refresh(); }
    void onEnable() override { refresh(); }
    // Again before the first frame, for a Text added after this component.
    void start() override { refresh(); }
};

}  // namespace kits::localization
