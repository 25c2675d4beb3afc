#pragma once

#include <memory>
#include <string_view>

#include "core/gameeditor/GameEditorSettings.h"
#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"

namespace core {

// Binds the debug overlay's settings asset as a single instance; default layouts without one.
class DIGameEditorInstaller : public platform::Cloneable<DIGameEditorInstaller>, public platform::Installer {
  public:
    std::shared_ptr<gameeditor::GameEditorSettings> settings;

    void InstallBindings(platform::DiContainer& container) override;

    static constexpr std::string_view kTypeName = "DIGameEditorInstaller";
    template <class V>
    void Describe(V& v) {
        v("settings", settings);
    }
};

}  // namespace core
