/*
 * Checks each incoming modifier against the limits of the derived class before the wrapped stat
 * sees it. AddModifier predicts the outcome, asks Substitute for a replacement amount and, if
 * there is one, records the replacement under the original, so that DeleteModifier can find it
 * from the object the caller holds.
 */
#include "data/records/stats/StatLockerDecorator.h"

#include <algorithm>

#include "data/records/stats/AddStatModifier.h"
#include "data/records/stats/MultiplyStatModifier.h"
#include "data/records/stats/NullStat.h"

namespace data::records::stats {

namespace {

// The current value the modifier would lead to, or none for a kind that is not checked.
std::optional<float> Outcome(const StatModifier& modifier, float current) {
    if (dynamic_cast<const AddStatModifier*>(&modifier)) return current + modifier.GetValue();
    if (dynamic_cast<const MultiplyStatModifier*>(&modifier)) return current + current * modifier.GetValue();
    // Percentage modifiers end up here and are passed on without a limit check.
    return std::nullopt;
}

}  // namespace

// A null stat is replaced by the shared NullStat, so the other methods can use stat_ without
// testing it.
StatLockerDecorator::StatLockerDecorator(std::shared_ptr<IStat> statToDecorate)
    : stat_(statToDecorate ? std::move(statToDecorate) : std::shared_ptr<IStat>(NullStat::Instance())) {}

void StatLockerDecorator::AddModifier(std::shared_ptr<StatModifier> modifier) {
    if (!modifier) {
        stat_->AddModifier(std::move(modifier));
        return;
    }
    const float current = stat_->GetCurrentValue();
    const auto outcome = Outcome(*modifier, current);
    // With base 100, current 80 and a multiply of 0.5, the outcome is 120; a maximum limit then
    // gives 100 - 80 = 20 as the amount.
    const auto amount = outcome ? Substitute(*outcome, stat_->GetBaseValue(), current) : std::nullopt;
    if (!amount) {
        stat_->AddModifier(std::move(modifier));
        return;
    }
    auto substitute = std::make_shared<AddStatModifier>(*modifier->type, modifier->ID, *amount,
                                                        modifier->IsPermanent, EStatValueType::Modified);
    auto entry = std::find_if(substitutes_.begin(), substitutes_.end(),
                              [&](const auto& e) { return e.first == modifier; });
    // An original added again gets another substitute in the same entry, and one delete removes
    // them all.
    if (entry == substitutes_.end()) entry = substitutes_.insert(substitutes_.end(), {modifier, {}});
    entry->second.push_back(substitute);
    stat_->AddModifier(std::move(substitute));
}

void StatLockerDecorator::DeleteModifier(const std::shared_ptr<StatModifier>& modifier) {
    const auto entry = std::find_if(substitutes_.begin(), substitutes_.end(),
                                    [&](const auto& e) { return e.first == modifier; });
    if (entry == substitutes_.end()) {
        stat_->DeleteModifier(modifier);
        return;
    }
    // Moved out first, because erasing the entry destroys its list.
    const Substitutes made = std::move(entry->second);
    substitutes_.erase(entry);
    for (const auto& substitute : made) stat_->DeleteModifier(substitute);
}

}  // namespace data::records::stats
