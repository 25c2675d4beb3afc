#pragma once

#include <string>
#include <string_view>

#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"

namespace core::ui {
class FilteredInputModule;
}  // namespace core::ui

namespace core::wiring {

// Binds the scene's input module (field `inputModule`) as FilteredInputModule in the scene container,
// for the UI system, tutorial actions and services.
class DIEventSystemInstaller : public platform::Cloneable<DIEventSystemInstaller>,
                               public platform::Installer {
  public:
    platform::Ref<ui::FilteredInputModule> inputModule;

    void InstallBindings(platform::DiContainer& container) override;

    static constexpr std::string_view kTypeName = "DIEventSystemInstaller";
    template <class V>
    void Describe(V& v) {
        v("inputModule", inputModule);
    }
};

}  // namespace core::wiring
