#pragma once

#include <memory>
#include <typeinfo>

#include "core/json/IJsonSystem.h"
#include "core/json/JsonTypeRegistry.h"
#include "platform/di/DiContainer.h"
#include "platform/log/TypeName.h"

// The registration of live models, for the units that make the shared models. Registering needs the model's
// reading compiled in its own unit (JsonRecordUnit.h) or the JSON reader and writer included.

namespace data::server {

// Lets replies populate `Concrete` where a call holds it as LiveModel<Interface>. Call it where the model is
// created, once the JSON service exists and before any reply is read.
template <class Concrete, class Interface>
void RegisterLiveModel(core::json::IJsonSystem& json) {
    json.Types().Register<Concrete, Interface>(platform::TypeName(typeid(Concrete)));
}

// A container creation method for a shared model that replies populate in place: makes it, injects it and
// registers its type for live reading through Interface.
//
//   container.BindInterfacesAndSelfTo<SalonStaticModel, IGameStaticModel>()
//       .FromMethod(MakeLiveModel<SalonStaticModel, IGameStaticModel>).AsSingle().NonLazy();
template <class Concrete, class Interface>
std::shared_ptr<Concrete> MakeLiveModel(platform::DiContainer& container) {
    auto model = std::make_shared<Concrete>();
    container.Inject(model);
    if (const auto json = container.Resolve<core::json::IJsonSystem>())
        RegisterLiveModel<Concrete, Interface>(*json);
    return model;
}

}  // namespace data::server
