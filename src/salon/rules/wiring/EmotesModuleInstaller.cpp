/*
 * Registers the emotes service through a factory function that hands it the authored references
 * and a handle to the container.
 */
#include "salon/rules/wiring/EmotesModuleInstaller.h"

#include <memory>

#include "platform/di/DiContainer.h"
#include "salon/rules/emotes/EmotesService.h"

namespace salon::rules {

void EmotesModuleInstaller::InstallBindings(platform::DiContainer& container) {
    using platform::DiContainer;
    // The references are copied into the lambda, so it does not reach back into this installer
    // when it runs.
    container.Bind<IEmotesService>()
        .FromMethod([pool = poolContainer, blueprint = emoteBlueprint](DiContainer& c) {
            return std::make_shared<EmotesService>(pool, blueprint, c.handle());
        })
        .AsSingle();
}

}  // namespace salon::rules
