#include "core/wiring/DIJsonInstaller.h"

#include "core/json/IJsonSystem.h"
#include "core/json/JsonSystem.h"
#include "platform/di/DiContainer.h"

namespace core::json {

void DIJsonInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<IJsonSystem>()
        .FromMethod([](platform::DiContainer& c) {
            return std::make_shared<JsonSystem>(c.Resolve<IJsonCreationConverterBase>());
        })
        .AsSingle();
}

}  // namespace core::json
