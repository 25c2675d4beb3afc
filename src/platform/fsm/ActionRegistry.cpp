/*
 * Maps class names to factory functions and makes actions from them. An unknown name gives null,
 * false or 0 instead of an error, so callers check the result.
 */
#include "platform/fsm/ActionRegistry.h"

namespace platform::fsm {

void ActionRegistry::Register(std::string typeName, Create create, CreateIn createIn,
                              std::size_t arenaBytes) {
    // Without an arena factory Make uses the heap one, so a size kept here would have machines
    // reserve arena space that stays empty.
    if (!createIn) arenaBytes = 0;
    entries_.insert_or_assign(std::move(typeName), Entry{std::move(create), std::move(createIn), arenaBytes});
}

std::size_t ActionRegistry::ArenaBytes(std::string_view typeName) const {
    const auto it = entries_.find(typeName);
    return it == entries_.end() ? 0 : it->second.arenaBytes;
}

bool ActionRegistry::Contains(std::string_view typeName) const {
    return entries_.find(typeName) != entries_.end();
}

std::shared_ptr<Action> ActionRegistry::Make(std::string_view typeName) const {
    const auto it = entries_.find(typeName);
    if (it == entries_.end() || !it->second.create) return nullptr;
    return it->second.create();
}

std::shared_ptr<Action> ActionRegistry::Make(std::string_view typeName,
                                             const std::shared_ptr<ActionArena>& arena) const {
    const auto it = entries_.find(typeName);
    if (it == entries_.end()) return nullptr;
    // A null arena also falls through to the heap factory.
    if (it->second.createIn && arena) return it->second.createIn(arena);
    return it->second.create ? it->second.create() : nullptr;
}

}  // namespace platform::fsm
