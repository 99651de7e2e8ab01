#pragma once
// LocalizationSetting: in the start-up scene, takes the SDK's language once (Russian
// stays Russian, every other language becomes English), applies it to every localized
// text of the game and loads "Menu".

#include "engine/scene/component.h"

class LocalizationSetting : public engine::Cloneable<LocalizationSetting> {
  protected:
    void start() override;
};
