#pragma once

#include <string>

#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"

namespace core::ui {

class FilteredInputModule;

// Binds the scene's input module (field `inputModule`) as FilteredInputModule in the scene container,
// for the UI system, tutorial actions and services.
class DIEventSystemInstaller : public platform::Cloneable<DIEventSystemInstaller>,
                               public platform::Installer {
  public:
    platform::Ref<FilteredInputModule> inputModule;

    void InstallBindings(platform::DiContainer& container) override;
    void RemapReferences(const platform::ObjectRemap& remap) override { remap.Remap(inputModule); }

    std::string TypeName() const override { return "DIEventSystemInstaller"; }
};

}  // namespace core::ui
