/*
 * Registers a single cover service, built by a factory from the installer's panel and image.
 */
#include "salon/ui/framework/CoverGameInstaller.h"

#include "platform/di/DiContainer.h"
#include "salon/ui/framework/CoverService.h"

namespace salon::ui::framework {

void CoverGameInstaller::InstallBindings(platform::DiContainer& container) {
    // Copying both references, not capturing `this`, frees the factory from the installer's
    // lifetime.
    container.Bind<ICoverService>()
        .FromMethod([cover = cover_, image = coverImage_](platform::DiContainer&) {
            return std::make_shared<CoverService>(cover, image);
        })
        .AsSingle();
}

}  // namespace salon::ui::framework
