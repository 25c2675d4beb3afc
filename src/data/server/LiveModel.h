#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "core/json/IJsonSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/log/TypeName.h"

namespace data::server {

// A reply member that holds one of the application's shared models (the account record, the static or the
// dynamic game data): a reply populates that very object, member by member, and never replaces it. The
// object is read by its runtime type, so a model reached through an interface must have its concrete type
// registered with RegisterLiveModel (LiveModelRegistration.h). Without a model (none bound) the reply's
// member is skipped.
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

}  // namespace data::server
