/*
 * Keeps the stats in a vector of type and stat pairs, searched from the front with
 * StatType::Equals. Modifiers, single or in lists, reach their stat through Target, while readers
 * use GetStat; the two differ in what they give for a type that is not there.
 */
#include "data/records/stats/StatsCollection.h"

#include <algorithm>
#include <stdexcept>

#include "data/records/stats/NullStat.h"

namespace data::records::stats {

StatsCollection::StatsCollection(std::span<const std::shared_ptr<IStat>> stats) {
    for (const auto& stat : stats) {
        if (!stat) continue;
        // Only stats entered earlier in this loop can match, so the second of two equal types
        // throws. AddStat replaces instead.
        if (HasStat(stat->Type()))
            throw std::invalid_argument("A stats collection already holds a stat of type " +
                                        stat->Type().Name());
        stats_.emplace_back(&stat->Type(), stat);
    }
}

void StatsCollection::AddStats(std::span<const std::shared_ptr<IStat>> stats) {
    for (const auto& stat : stats) AddStat(stat);
}

void StatsCollection::AddStat(std::shared_ptr<IStat> stat) {
    if (!stat) return;
    const StatType* type = &stat->Type();
    const auto it =
        std::find_if(stats_.begin(), stats_.end(), [type](const Entry& e) { return e.first->Equals(type); });
    // A new type goes to the end, while a known one keeps its place: with HP and MAX_HP entered,
    // adding another HP stat swaps the first entry and the count stays 2.
    if (it == stats_.end())
        stats_.emplace_back(type, std::move(stat));
    else
        it->second = std::move(stat);
}

std::vector<StatsCollection::Entry>::const_iterator StatsCollection::Find(const StatType& statType) const {
    return std::find_if(stats_.begin(), stats_.end(),
                        [&statType](const Entry& e) { return e.first->Equals(&statType); });
}

std::shared_ptr<IStat> StatsCollection::GetStat(const StatType& statType) const {
    const auto it = Find(statType);
    return it == stats_.end() ? std::shared_ptr<IStat>(NullStat::Instance()) : it->second;
}

bool StatsCollection::HasStat(const StatType& statType) const { return Find(statType) != stats_.end(); }

// Gives null, not the NullStat of GetStat, when the modifier has no type or no stat matches, so
// the callers skip the modifier and the shared null stat is never handed one.
std::shared_ptr<IStat> StatsCollection::Target(const StatModifier& modifier) const {
    if (!modifier.type) return nullptr;
    const auto it = Find(*modifier.type);
    return it == stats_.end() ? nullptr : it->second;
}

void StatsCollection::AddModifier(const std::shared_ptr<StatModifier>& modifier) {
    if (!modifier) return;
    if (const auto stat = Target(*modifier)) stat->AddModifier(modifier);
}

void StatsCollection::RemoveModifier(const std::shared_ptr<StatModifier>& modifier) {
    if (!modifier) return;
    if (const auto stat = Target(*modifier)) stat->DeleteModifier(modifier);
}

// Null entries are skipped by AddModifier, so one does not stop the rest of the list.
void StatsCollection::AddModifierList(Modifiers modifiers) {
    for (const auto& modifier : modifiers) AddModifier(modifier);
}

void StatsCollection::RemoveModifierList(Modifiers modifiers) {
    for (const auto& modifier : modifiers) RemoveModifier(modifier);
}

void StatsCollection::ClearModifiersOfStat(const StatType& type) { GetStat(type)->ClearModifiers(); }

}  // namespace data::records::stats
