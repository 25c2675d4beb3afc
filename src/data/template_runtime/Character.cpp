/*
 * Builds a character's stats from its template, record and levelling curves, and keeps item
 * modifiers in step with the equipped list. The constructor works out MAX_HP, derives HP from it,
 * collects both in stats_ and then equips the items, whose modifiers need that collection.
 * EquipItem and UnEquipitem change stats_ and equipped_ together, and the bulk methods go through
 * them. The remaining accessors read and write the shared record or template, with neutral values
 * when one is null.
 */
#include "data/template_runtime/Character.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/debug/Debug.h"
#include "platform/log/Log.h"

namespace data::template_runtime {

Character::Character(std::shared_ptr<records::templates::CharacterStaticModel> templateModel,
                     std::shared_ptr<records::templates::CharacterDynamicModel> data, LevelingTable leveling,
                     Inventories inventories)
    : Template(std::move(templateModel)),
      Data(std::move(data)),
      leveling_(std::move(leveling)),
      inventories_(std::move(inventories)) {
    // The members are used from here on, as the parameters have been moved from. HP takes its
    // starting value before any item is equipped, so an item's MAX_HP modifier does not raise it.
    MAX_HP = std::make_shared<records::stats::Stat>(records::stats::StatType::MAX_HP(), InitialMaxHp());
    HP = std::make_shared<records::stats::Stat>(records::stats::StatType::HP(), MAX_HP->GetCurrentValue());
    stats_ = records::stats::StatsCollection{MAX_HP, HP};
    Character::SetupStats();
    EquipAllItems();
}

float Character::InitialMaxHp() const {
    if (!Template) return 0.0f;
    const std::string curveId = Template->hp_curve.value_or("");
    const auto entry = leveling_.find(curveId);
    // An unknown curve id, a null entry and an entry without a curve all end in 0 with an error
    // line. A null template gives 0 silently.
    if (entry == leveling_.end() || !entry->second || !entry->second->curve) {
        platform::Log::Error("#Character# " + ToString() + " has no levelling curve \"" + curveId + "\"");
        return 0.0f;
    }
    return CalculateStatValue(Template->hp.value_or(std::vector<int>{}), *entry->second->curve);
}

float Character::CalculateStatValue(const std::vector<int>& statLimits,
                                    const std::vector<float>& curve) const {
    if (statLimits.size() < 2 || curve.empty()) {
        platform::Log::Error("#Character# " + ToString() + " needs a minimum, a maximum and a curve");
        return 0.0f;
    }
    const float min = static_cast<float>(statLimits[0]);
    const float max = static_cast<float>(statLimits[1]);
    const int n = static_cast<int>(curve.size());
    const int maxLevel = MaxLevel();
    // In 64 bits, so that a large level cannot overflow before the clamp.
    const long long index = maxLevel == 0 ? 0 : static_cast<long long>(Level()) * n / maxLevel;
    const auto clamped = static_cast<std::size_t>(std::clamp<long long>(index, 0, n - 1));
    // For limits 100 and 200 and a curve entry of 0.255, this is 100 x 0.255 + 100 = 125.5,
    // rounded up to 126.
    return std::ceil((max - min) * curve[clamped] + min);
}

// Starting from an empty equipped list keeps a repeated call from adding the same modifiers twice.
// It also drops items equipped by hand that are in none of the owner-affecting inventories.
void Character::EquipAllItems() {
    UnEquipItems(equipped_);
    for (const auto& [templateId, inventory] : inventories_) {
        if (inventory && inventory->IsOwnerAffected()) EquipItems(inventory->GetItems());
    }
}

// Does not look for duplicates: an item equipped twice has its modifiers added twice and is listed
// twice, and each UnEquipitem call then takes out one entry.
void Character::EquipItem(const std::shared_ptr<records::templates::Item>& item) {
    if (!item) {
        core::Debug::LogWarning("#Item# trying to add null item");
        return;
    }
    stats_.AddModifierList(item->GetModifiers());
    equipped_.push_back(item);
}

void Character::UnEquipitem(const std::shared_ptr<records::templates::Item>& item) {
    // Items are matched by pointer, so an equal but separate Item object counts as not equipped.
    const auto it = std::find(equipped_.begin(), equipped_.end(), item);
    if (!item || it == equipped_.end()) {
        core::Debug::LogError("#Item# trying to delete unequiped item");
        return;
    }
    // The modifiers go first because item may refer to the very entry in equipped_ that the erase
    // below removes.
    stats_.RemoveModifierList(item->GetModifiers());
    equipped_.erase(it);
}

void Character::EquipItems(std::vector<std::shared_ptr<records::templates::Item>> items) {
    for (const auto& item : items) EquipItem(item);
}

// UnEquipitem erases from equipped_, which would invalidate this loop's iterators if items were a
// reference to that list.
void Character::UnEquipItems(std::vector<std::shared_ptr<records::templates::Item>> items) {
    for (const auto& item : items) UnEquipitem(item);
}

std::shared_ptr<Inventory> Character::GetInventoryByTemplate(const std::string& id) const {
    const auto it = inventories_.find(id);
    return it == inventories_.end() ? nullptr : it->second;
}

std::shared_ptr<records::stats::IStat> Character::GetStat(const records::stats::StatType& type) const {
    return stats_.GetStat(type);
}

float Character::GetStatValue(const records::stats::StatType& type) const {
    return GetStat(type)->GetCurrentValue();
}

// With neither record nor template this gives "[]", so the error lines above can use it for an
// incomplete character.
std::string Character::ToString() const { return Id() + "[" + staticId() + "]"; }

std::string Character::Id() const { return Data ? Data->id.value_or("") : std::string(); }
std::string Character::staticId() const { return Template ? Template->id.value_or("") : std::string(); }
int Character::Level() const { return Data ? Data->level.Value() : 0; }
// Changes the record only. This class computes MAX_HP in the constructor, so a new level does not
// recalculate it here.
void Character::SetLevel(int level) {
    if (Data) Data->level.SetValue(level);
}
int Character::ExperiencePoints() const { return Data ? Data->xp.Value() : 0; }
void Character::SetExperiencePoints(int experiencePoints) {
    if (Data) Data->xp.SetValue(experiencePoints);
}
int Character::Fragments() const { return Data ? Data->fragments : 0; }
void Character::SetFragments(int fragments) {
    if (Data) Data->fragments = fragments;
}
// This is the health stored in the record, separate from the HP stat; setting one does not update
// the other here.
int Character::HealthPoints() const { return Data ? Data->current_health : 0; }
void Character::SetHealthPoints(int healthPoints) {
    if (Data) Data->current_health = healthPoints;
}
std::optional<std::string> Character::Name() const { return Template ? Template->name : std::nullopt; }
int Character::Rarity() const { return Template ? Template->rarity : 0; }
// The 0 for a missing template also makes CalculateStatValue use the first curve entry instead of
// dividing by zero.
int Character::MaxLevel() const { return Template ? Template->max_level : 0; }
std::optional<std::vector<std::string>> Character::InventoriesIDs() const {
    return Data ? Data->inventories : std::nullopt;
}

}  // namespace data::template_runtime
