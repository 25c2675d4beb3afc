#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "core/json/IJsonSystem.h"
#include "core/json/JsonConcepts.h"
#include "platform/di/DiContainer.h"
#include "platform/log/TypeName.h"

namespace data::server {

// A reply member that holds one of the application's shared models (the account record, the static or the
// dynamic game data): a reply populates that very object, member by member, and never replaces it. The
// object is read by its runtime type, so a model reached through an interface must have its concrete type
// registered with RegisterLiveModel. Without a model (none bound) the reply's member is skipped.
template <class T>
class LiveModel {
  public:
    std::shared_ptr<T> model;
    std::shared_ptr<const core::json::IJsonSystem> json;

    // Takes the container's shared instance and the JSON service that reads replies into it.
    void Resolve(platform::DiContainer& container) {
        model = container.Resolve<T>();
        json = container.Resolve<core::json::IJsonSystem>();
    }
    // The same for a model that only some games bind: silent when there is none.
    void TryResolve(platform::DiContainer& container) {
        model = container.TryResolve<T>();
        json = container.Resolve<core::json::IJsonSystem>();
    }

    [[nodiscard]] T* operator->() const { return model.get(); }
    [[nodiscard]] T& operator*() const { return *model; }
    explicit operator bool() const { return model != nullptr; }
};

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
