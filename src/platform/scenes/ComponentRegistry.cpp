#include "platform/scenes/ComponentRegistry.h"

namespace platform {

void ComponentRegistry::Register(std::string typeName, Factory create, Configure configure) {
    entries_[std::move(typeName)] = Entry{std::move(create), std::move(configure)};
}

bool ComponentRegistry::Contains(std::string_view typeName) const { return Find(typeName) != nullptr; }

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view typeName) const {
    const auto it = entries_.find(typeName);
    return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace platform
