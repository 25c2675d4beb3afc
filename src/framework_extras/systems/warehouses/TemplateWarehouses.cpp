/*
 * Resolves the links between registered models: evolution targets, owned characters and season
 * rewards. Each method returns false only while something it looked up is not registered.
 */
#include "framework_extras/systems/warehouses/TemplateWarehouses.h"

#include <optional>
#include <string>

namespace framework_extras::systems {

bool CharacterWarehouse::ResolveModelReferences(const Model& model) {
    if (!model || !model->Template) return true;
    const std::string target = model->Template->evolution_target.value_or("");
    if (target.empty()) return true;
    const auto found = Find(std::optional<std::string>(target));
    // The result is stored even when the lookup found nothing, so the link always mirrors the
    // latest lookup.
    model->SetEvolutionTarget(found);
    return found != nullptr;
}

bool PlayerWarehouse::ResolveModelReferences(const Model& model) {
    if (!model) return true;
    model->OwnedCharacters.clear();
    if (!model->Data || !model->Data->ownedCharactersId) return true;
    bool complete = true;
    for (const auto& id : *model->Data->ownedCharactersId) {
        const auto character = characters_ ? characters_->Find(std::optional<std::string>(id)) : nullptr;
        if (character) {
            model->OwnedCharacters.push_back(character);
        } else {
            // The walk goes on after a miss: with ids a, b, c and b unregistered, the player holds
            // a and c and stays incomplete.
            complete = false;
        }
    }
    return complete;
}

bool SeasonsWarehouse::ResolveModelReferences(const Model& model) {
    if (!model || !rewards_) return true;
    const std::string prefix = model->PrizesPrefix().value_or("");
    for (const auto& reward : *rewards_) {
        if (!reward || !reward->Template()) continue;
        const std::string id = reward->Template()->id.value_or("");
        // HasReward keeps a second walk from adding the same reward again.
        if (id.find(prefix) != std::string::npos && !model->HasReward(reward)) model->AddReward(reward);
    }
    return true;
}

}  // namespace framework_extras::systems
