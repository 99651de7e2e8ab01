/*
 * Maps the SDK's language to "Russian" or "English", makes it current and then loads "Menu"; in
 * this order the choice is already made when the menu is requested.
 */
#include "game/flow/localization_setting.h"

#include "engine/scene/engine.h"
#include "kits/localization/localization.h"
#include "sdk/bootstrap/quorvi_sdk.h"

void LocalizationSetting::start() {
    using vendrik::QuorviGames::QuorviSDK;
    using vendrik::QuorviGames::Interfaces::LanguageType;
    const bool russian = QuorviSDK::Language().Current() == LanguageType::Russian;
    kits::localization::Localization::of(engine()).setCurrentLanguage(russian ? "Russian"
                                                                              : "English");
    engine().scenes().loadScene("Menu");
}
