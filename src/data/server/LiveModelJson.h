#pragma once

#include <memory>
#include <typeinfo>

#include "core/json/IJsonSystem.h"
#include "core/json/Json.h"
#include "core/json/JsonConcepts.h"
#include "core/json/JsonReader.h"
#include "core/json/JsonTypeRegistry.h"
#include "core/json/JsonWriter.h"
#include "data/server/LiveModel.h"
#include "platform/di/DiContainer.h"
#include "platform/log/TypeName.h"

// How a LiveModel member is read from a reply, and the registration of live models. Included by the units
// that read replies into calls with live members and by those that make the shared models.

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

template <class T>
struct core::json::JsonAdapter<data::server::LiveModel<T>> {
    // Calls are read, never written: a live member writes as null rather than copying a whole model.
    static Json Write(const data::server::LiveModel<T>&) { return Json(); }
    static void Read(const Json& in, data::server::LiveModel<T>& target) {
        if (!target.model || in.is_null()) return;
        if (!target.json) throw JsonError("A live model was read without a JSON service.");
        PopulateObjectMembers(in, *target.model, target.json->Context());
    }
};
