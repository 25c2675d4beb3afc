#pragma once

#include "platform/di/Installer.h"

namespace salon::rules {

// Binds IInputService to one InputService over the scene's input module and the salon's selection.
class InputModuleInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace salon::rules
