#pragma once

#include <string>

#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"

namespace core::ui {

class UISystem;

// Binds the scene's UI system (field `uiSystem`) as UISystem in the scene container.
class DIUIInstaller : public platform::Cloneable<DIUIInstaller>, public platform::Installer {
  public:
    platform::Ref<UISystem> uiSystem;

    void InstallBindings(platform::DiContainer& container) override;
    void RemapReferences(const platform::ObjectRemap& remap) override { remap.Remap(uiSystem); }
    std::string TypeName() const override { return "DIUIInstaller"; }
};

}  // namespace core::ui
