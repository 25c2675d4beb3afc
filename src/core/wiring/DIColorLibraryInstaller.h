#pragma once

#include <memory>
#include <string_view>

#include "core/colors/ColorLibrary.h"
#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"

namespace core {

// Binds the colour library asset set on the installer as IColorLibrary (and itself), single. Without an
// asset it logs and binds an empty library, which answers white for every key.
class DIColorLibraryInstaller : public platform::Cloneable<DIColorLibraryInstaller>,
                                public platform::Installer {
  public:
    std::shared_ptr<ColorLibrary> colorLibrary;

    void InstallBindings(platform::DiContainer& container) override;

    static constexpr std::string_view kTypeName = "DIColorLibraryInstaller";
    template <class V>
    void Describe(V& v) {
        v("colorLibrary", colorLibrary);
    }
};

}  // namespace core
