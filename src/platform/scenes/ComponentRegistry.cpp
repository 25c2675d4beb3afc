/*
 * Keeps component entries in a map by type name and fits raw configure functions to the form that
 * takes a SceneFieldReader. Both non-template Register overloads end in one map assignment, so a
 * repeated name replaces the whole entry, its reference walk included.
 */
#include "platform/scenes/ComponentRegistry.h"

#include "platform/scenes/SceneFieldReaderJson.h"

namespace platform {

ComponentRegistry::Configure ComponentRegistry::FromRaw(RawConfigure configure) {
    return [configure = std::move(configure)](Component& component, SceneFieldReader& fields) {
        // A hand-written reader takes what it likes: no member counts as unknown.
        fields.AcceptAll();
        configure(component, fields.fields(), fields.resolver());
    };
}

void ComponentRegistry::Register(std::string typeName, Factory create, RawConfigure configure) {
    Entry entry;
    entry.create = std::move(create);
    // An empty function stays unwrapped; a lambda around it would make the entry look configurable
    // and throw std::bad_function_call when run.
    if (configure) entry.configure = FromRaw(std::move(configure));
    Register(std::move(typeName), std::move(entry));
}

void ComponentRegistry::Register(std::string typeName, Entry entry) {
    entries_[std::move(typeName)] = std::move(entry);
}

bool ComponentRegistry::Contains(std::string_view typeName) const { return Find(typeName) != nullptr; }

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view typeName) const {
    const auto it = entries_.find(typeName);
    return it == entries_.end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : entries_) names.push_back(name);
    return names;
}

}  // namespace platform
