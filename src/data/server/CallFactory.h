#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "data/server/CallBase.h"
#include "data/server/ICallCreator.h"
#include "platform/log/Log.h"

namespace data::server {

// The registry that creates calls by class. Creators register themselves when the container creates
// them (CallCreator); the registry does not own them: the container that bound them does.
class CallFactory {
  public:
    // The last registration of a type wins; replacing a live creator is logged unless ignoreOverwrite.
    void Add(std::type_index type, const std::shared_ptr<ICallCreator>& creator, bool ignoreOverwrite);

    // A new T, or null (logged) when T has no creator or its creator makes another class.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> Create() {
        const auto creator = Find(typeid(T));
        if (!creator) {
            platform::Log::Error("CallFactory::Create doesn't contains definition for " +
                                 TypeName(typeid(T)));
            return nullptr;
        }
        auto call = creator->CreateCall();
        auto typed = std::dynamic_pointer_cast<T>(call);
        if (call && !typed) {
            platform::Log::Error("CallFactory::Create: the creator registered for " + TypeName(typeid(T)) +
                                 " made another call class");
        }
        return typed;
    }

    [[nodiscard]] bool Contains(std::type_index type) const { return factories.contains(type); }

    static std::string TypeName(std::type_index type);

  private:
    std::shared_ptr<ICallCreator> Find(std::type_index type) const;

    std::map<std::type_index, std::weak_ptr<ICallCreator>> factories;
};

}  // namespace data::server
