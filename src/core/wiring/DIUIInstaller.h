#pragma once

#include <string>
#include <string_view>

#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"

namespace core::ui {
class UISystem;
}  // namespace core::ui

namespace core::wiring {

// Binds the scene's UI system (field `uiSystem`) as UISystem in the scene container.
class DIUIInstaller : public platform::Cloneable<DIUIInstaller>, public platform::Installer {
  public:
    platform::Ref<ui::UISystem> uiSystem;

    void InstallBindings(platform::DiContainer& container) override;
    static constexpr std::string_view kTypeName = "DIUIInstaller";
    template <class V>
    void Describe(V& v) {
        v("uiSystem", uiSystem);
    }
};

}  // namespace core::wiring
