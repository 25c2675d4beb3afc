/*
 * Binds IJsonSystem through a factory, so the converter is resolved when the factory runs and may
 * be bound after this installer.
 */
#include "core/wiring/DIJsonInstaller.h"

#include "core/json/IJsonSystem.h"
#include "core/json/JsonSystem.h"
#include "platform/di/DiContainer.h"

namespace core::wiring {

void DIJsonInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<json::IJsonSystem>()
        .FromMethod([](platform::DiContainer& c) {
            return std::make_shared<json::JsonSystem>(c.Resolve<json::IJsonCreationConverterBase>());
        })
        .AsSingle();
}

}  // namespace core::wiring
