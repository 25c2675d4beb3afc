#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "platform/objects/Component.h"
#include "platform/scenes/ReferenceResolver.h"

namespace platform {

// Component types a scene file can name: type name -> factory + configure function. The configure
// function receives the new component, its "fields" object from the file and a resolver for
// references; it runs after every object of the file exists. An exception it throws (a field of the
// wrong type) is logged and leaves the component with what was set so far.
class ComponentRegistry {
  public:
    using Json = nlohmann::ordered_json;
    using Factory = std::function<std::shared_ptr<Component>()>;
    using Configure = std::function<void(Component&, const Json& fields, const ReferenceResolver& resolver)>;
    template <typename T>
    using TypedConfigure = std::function<void(T&, const Json& fields, const ReferenceResolver& resolver)>;

    struct Entry {
        Factory create;
        Configure configure;
    };

    // Registering a name again replaces the earlier entry.
    void Register(std::string typeName, Factory create, Configure configure = {});
    template <typename T>
    void Register(std::string typeName, TypedConfigure<T> configure = {}) {
        Configure erased;
        if (configure) {
            erased = [configure = std::move(configure)](Component& component, const Json& fields,
                                                        const ReferenceResolver& resolver) {
                if (auto* typed = dynamic_cast<T*>(&component)) configure(*typed, fields, resolver);
            };
        }
        Register(
            std::move(typeName), [] { return std::make_shared<T>(); }, std::move(erased));
    }

    bool Contains(std::string_view typeName) const;
    const Entry* Find(std::string_view typeName) const;

  private:
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace platform
