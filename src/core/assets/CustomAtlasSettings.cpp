#include "core/assets/CustomAtlasSettings.h"

#include "platform/di/DiContainer.h"

namespace core::assets {

void CustomAtlasSettings::InstallBindings(platform::DiContainer& container) {
    container.Bind<CustomAtlasSettings>().FromInstance(
        std::static_pointer_cast<CustomAtlasSettings>(shared_from_this()));
}

}  // namespace core::assets
