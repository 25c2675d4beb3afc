/*
 * Links a quest group to the registered quests its record names and reports whether every one was
 * found.
 */
#include "framework_extras/systems/warehouses/QuestWarehouses.h"

#include <optional>
#include <string>

namespace framework_extras::systems {

bool QuestsGroupsWarehouse::ResolveModelReferences(const Model& model) {
    if (!model || !model->Data) return false;
    // A record without a quest list has nothing to wait for, so it counts as complete.
    if (!model->Data->quests) return true;
    bool complete = true;
    for (const auto& id : *model->Data->quests) {
        const auto quest = quests_ ? quests_->Find(std::optional<std::string>(id)) : nullptr;
        if (quest) {
            model->Quests.Set(quest->Id(), quest);
        } else {
            complete = false;
        }
    }
    return complete;
}

}  // namespace framework_extras::systems
