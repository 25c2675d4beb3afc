#pragma once

#include "platform/di/Installer.h"

namespace salon::game {

// Binds the story records' service, the game's story listener and the story analytics, all single
// instances.
class StoryGameInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

// Binds the story-character records' service and the seen-characters service, both single instances.
class StoryCharacterGameInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace salon::game
