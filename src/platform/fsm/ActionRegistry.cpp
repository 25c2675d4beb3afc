#include "platform/fsm/ActionRegistry.h"

namespace platform::fsm {

void ActionRegistry::Register(std::string typeName, Create create) {
    entries_.insert_or_assign(std::move(typeName), std::move(create));
}

bool ActionRegistry::Contains(std::string_view typeName) const {
    return entries_.find(typeName) != entries_.end();
}

std::shared_ptr<Action> ActionRegistry::Make(std::string_view typeName) const {
    const auto it = entries_.find(typeName);
    if (it == entries_.end() || !it->second) return nullptr;
    return it->second();
}

}  // namespace platform::fsm
