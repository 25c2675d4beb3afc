#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/objects/Component.h"
#include "platform/objects/Described.h"
#include "platform/objects/ReferenceSlots.h"
#include "platform/scenes/ReferenceResolver.h"
#include "platform/scenes/SceneFieldReader.h"

namespace platform {

// Component types a scene file can name: type name -> factory, configure function and reference walk.
// A described type (see Described.h) registers with one line, `registry.Register<Spinner>();`: its fields
// are read by walking its description. The configure function runs after every object of the file
// exists; an exception it throws is logged and leaves the component with what was set so far.
class ComponentRegistry {
  public:
    using Json = nlohmann::ordered_json;
    using Factory = std::function<std::shared_ptr<Component>()>;
    using Configure = std::function<void(Component&, SceneFieldReader& fields)>;
    using ListReferences = std::function<void(Component&, ReferenceSlotSink& sink)>;
    // A configure function that reads the raw "fields" object itself.
    using RawConfigure =
        std::function<void(Component&, const Json& fields, const ReferenceResolver& resolver)>;
    template <typename T>
    using TypedConfigure = std::function<void(T&, const Json& fields, const ReferenceResolver& resolver)>;
    // Runs after the description has been read, for what the component needs from outside its fields.
    template <typename T>
    using After = std::function<void(T&, SceneFieldReader& fields)>;

    struct Entry {
        Factory create;
        Configure configure;
        ListReferences references;
    };

    // Registering a name again replaces the earlier entry.
    template <typename T>
    void Register(After<T> after = {}) {
        static_assert(HasOwnTypeName<T, Component>(), "a registered component type names itself (kTypeName)");
        Register<T>(std::string(T::kTypeName), std::move(after));
    }
    template <typename T>
    void Register(std::string typeName, After<T> after = {}) {
        Entry entry;
        entry.create = [] { return std::make_shared<T>(); };
        entry.configure = [after = std::move(after)](Component& component, SceneFieldReader& fields) {
            auto* typed = dynamic_cast<T*>(&component);
            if (!typed) return;
            typed->Describe(fields);
            if (after) after(*typed, fields);
        };
        entry.references = ReferencesOf<T>();
        Register(std::move(typeName), std::move(entry));
    }
    template <typename T>
    void Register(std::string typeName, TypedConfigure<T> configure) {
        Entry entry;
        entry.create = [] { return std::make_shared<T>(); };
        if (configure) {
            entry.configure =
                FromRaw([configure = std::move(configure)](Component& component, const Json& fields,
                                                           const ReferenceResolver& resolver) {
                    if (auto* typed = dynamic_cast<T*>(&component)) configure(*typed, fields, resolver);
                });
        }
        entry.references = ReferencesOf<T>();
        Register(std::move(typeName), std::move(entry));
    }
    void Register(std::string typeName, Factory create, RawConfigure configure = {});
    void Register(std::string typeName, Entry entry);

    // Runs `adjust` on each component of `typeName` after its registered configuration; nothing when the
    // name is not registered.
    template <typename T>
    void AfterConfigure(std::string_view typeName, std::function<void(T&)> adjust) {
        const auto it = entries_.find(typeName);
        if (it == entries_.end()) return;
        it->second.configure = [configure = it->second.configure, adjust = std::move(adjust)](
                                   Component& component, SceneFieldReader& fields) {
            if (configure) configure(component, fields);
            if (auto* typed = dynamic_cast<T*>(&component)) adjust(*typed);
        };
    }

    bool Contains(std::string_view typeName) const;
    const Entry* Find(std::string_view typeName) const;
    std::vector<std::string> Names() const;

  private:
    static Configure FromRaw(RawConfigure configure);
    template <typename T>
    static ListReferences ReferencesOf() {
        return [](Component& component, ReferenceSlotSink& sink) {
            auto* typed = dynamic_cast<T*>(&component);
            if (!typed) return;
            ReferenceSlotVisitor visitor(sink);
            typed->Describe(visitor);
        };
    }

    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace platform
