/*
 * Sets up the surroundings the settings popups need: configuration first, then the save and
 * name-change managers started as routines, then the localiser. The configuration holder and the
 * localiser are static, so the destructor clears both and nothing passes from one test to the
 * next. Tests change the configuration through the shared pointer, which the holder was given too.
 */
#pragma once

#include <memory>
#include <string>

#include "core/config/app_config_holder.hpp"
#include "core/config/shared_app_config.hpp"
#include "core/persistence/persistence_manager_component.hpp"
#include "core/persistence/persistence_service.hpp"
#include "engine/object/component.hpp"
#include "tests/support/persistent_sandbox.hpp"
#include "tests/ui/popups/popup_world.hpp"
#include "ui/localisation/localiser.hpp"
#include "ui/popups/name_change_popup_manager_component.hpp"

namespace yolkrise::testing {

// The popup world with a loaded save record, the name-change manager, a configuration and
// both shipped languages ("en" current).
class SettingsPopupsWorld {
 public:
  SettingsPopupsWorld() {
    vantrel::AppConfigHolder::SetConfig(config);
    persistence = &w.world.CreateGameObject("Persistence").AddComponent<PersistenceManagerComponent>();
    persistence->StartRoutine(persistence->InitialiseComponent());
    names = &w.world.CreateGameObject("Names").AddComponent<NameChangePopupManagerComponent>();
    names->StartRoutine(names->InitialiseComponent());
    const LanguageEntry en{"English", "Localisation/en.json", "en", ""};
    const LanguageEntry pt{"Português", "Localisation/pt-br.json", "pt-br", ""};
    // Clears languages an earlier user may have left before the two entries are set.
    Localiser::Reset();
    Localiser::Init(en, {en, pt});
    Localiser::AddCurrentlyAvailableLanguages();
  }
  ~SettingsPopupsWorld() {
    Localiser::Reset();
    vantrel::AppConfigHolder::SetConfig(nullptr);
  }
  // A copy would clear the static holder and localiser a second time, and its pointers would refer
  // to the other world's components.
  SettingsPopupsWorld(const SettingsPopupsWorld&) = delete;
  SettingsPopupsWorld& operator=(const SettingsPopupsWorld&) = delete;

  std::shared_ptr<SharedAppConfig> config = std::make_shared<SharedAppConfig>();
  PersistentSandbox sandbox;
  PopupWorld w;
  // Both point to components that live in w and are valid only as long as it is.
  PersistenceManagerComponent* persistence = nullptr;
  NameChangePopupManagerComponent* names = nullptr;
};

}  // namespace yolkrise::testing
