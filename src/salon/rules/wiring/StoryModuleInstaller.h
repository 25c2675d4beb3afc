#pragma once

#include "platform/di/Installer.h"

namespace salon::rules {

// Binds IStorySystem to StorySystem, the story-controller factory and IStoryPersistenceService to
// StoryPersistenceService, one instance each.
class StoryModuleInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

// Binds StoryCharactersService as itself, one instance.
class StoryCharacterModuleInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace salon::rules
