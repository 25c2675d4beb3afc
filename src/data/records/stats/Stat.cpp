/*
 * Keeps a stat's three levels and rebuilds the higher ones from the lower. Modifiers and linkers
 * call back into ApplyDelta, which changes a level's working value without recalculating; SetValue
 * and the modifier methods then call Recalculate to bring the levels above into line. Character
 * and equipped values are plain floats, while the modified value lives in the shared Observed that
 * feeds the streams. While the modified value is being rebuilt, rebuilding_ holds the running sum,
 * and it is empty otherwise.
 */
#include "data/records/stats/Stat.h"

#include <algorithm>
#include <utility>

#include "core/debug/Debug.h"

namespace data::records::stats {

namespace {

template <class List, class Item>
bool EraseFirst(List& list, const Item& item) {
    // Removes one entry at most, so an item added twice stays listed once.
    const auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

}  // namespace

// All three levels start equal, and so does the value that OnValueDecreased compares with.
Stat::Stat(const StatType& type, float baseValue)
    : type_(&type),
      character_(baseValue),
      equipped_(baseValue),
      observed_(std::make_shared<Observed>(baseValue)) {}

float Stat::GetValue(EStatValueType valueType) const {
    switch (valueType) {
        case EStatValueType::Character:
            return character_;
        case EStatValueType::Equipped:
            return equipped_;
        case EStatValueType::Modified:
            return observed_->modified.Value();
    }
    return 0.0f;
}

float Stat::GetCurrentValue() const { return observed_->modified.Value(); }

// At level Modified the recalculation does nothing, so the value set here lasts only until a lower
// level triggers a rebuild.
void Stat::SetValue(EStatValueType valueType, float value) {
    SetRaw(valueType, value);
    Recalculate(valueType);
}

void Stat::AddValue(EStatValueType valueType, float value) {
    SetValue(valueType, GetValue(valueType) + value);
}

void Stat::SubstractValue(EStatValueType valueType, float value) {
    SetValue(valueType, GetValue(valueType) - value);
}

void Stat::AddToModifiedValue(float value) { observed_->modified.SetValue(GetCurrentValue() + value); }

void Stat::SubstractFromModifiedValue(float value) {
    observed_->modified.SetValue(GetCurrentValue() - value);
}

void Stat::SetModifiedValue(float value) { observed_->modified.SetValue(value); }

void Stat::AddModifier(std::shared_ptr<StatModifier> modifier) {
    if (!modifier) {
        core::Debug::LogError("#Stats# Received modifier is null");
        return;
    }
    modifier->ApplyTo(*this);
    // Read before the move below, which leaves `modifier` empty.
    const EStatValueType level = modifier->valueType;
    if (!modifier->IsPermanent) {
        // Character has no list, so a character-level modifier stays in the character value and
        // DeleteModifier ignores it.
        if (Modifiers* list = ListOf(level)) list->push_back(std::move(modifier));
    }
    Recalculate(level);
}

void Stat::DeleteModifier(const std::shared_ptr<StatModifier>& toDelete) {
    // A copy: the argument may be the very list entry that is erased below.
    const std::shared_ptr<StatModifier> modifier = toDelete;
    if (!modifier) return;
    Modifiers* list = ListOf(modifier->valueType);
    // Only a kept modifier is undone; a permanent one, or one already deleted or cleared, changes
    // nothing here.
    if (!list || std::find(list->begin(), list->end(), modifier) == list->end()) return;
    // At level Modified this call alone takes the effect off, since the recalculation below
    // rebuilds only levels above the modifier's own.
    modifier->UnApplyFrom(*this);
    EraseFirst(*list, modifier);
    Recalculate(modifier->valueType);
}

// Linkers stay and are applied again by the rebuild. Character has no list to empty, yet both
// levels above it are still rebuilt.
void Stat::ClearModifiers(EStatValueType valueType) {
    if (Modifiers* list = ListOf(valueType)) list->clear();
    // The cleared modifiers' effect sits in the level's own value, so the level itself is rebuilt.
    Recalculate(PreviousLevel(valueType));
}

void Stat::ClearModifiers() {
    equippedModifiers_.clear();
    modifiedModifiers_.clear();
    Recalculate(EStatValueType::Character);
}

const Stat::Modifiers& Stat::GetModifiers(EStatValueType valueType) const {
    // Static, so the returned reference stays valid after the call.
    static const Modifiers none;
    switch (valueType) {
        case EStatValueType::Equipped:
            return equippedModifiers_;
        case EStatValueType::Modified:
            return modifiedModifiers_;
        default:
            return none;
    }
}

void Stat::AddLinker(std::shared_ptr<linking::StatLinker> linker) {
    if (!linker) {
        core::Debug::LogError("#Stat# Trying to add a null linker");
        return;
    }
    LinkersOf(linker->valueType).push_back(linker);
    linker->ApplyTo(*this);
}

void Stat::RemoveLinker(const std::shared_ptr<linking::StatLinker>& toRemove) {
    const std::shared_ptr<linking::StatLinker> linker = toRemove;  // may be the list entry erased below
    if (!linker) {
        core::Debug::LogError("#Stat# Trying to remove a null linker");
        return;
    }
    // The second list is searched only if the first has no match, so one call removes one entry
    // and un-applies it once. An unknown linker is ignored.
    if (EraseFirst(equippedLinkers_, linker) || EraseFirst(modifiedLinkers_, linker))
        linker->UnApplyFrom(*this);
}

void Stat::ClearLinkers() {
    for (Linkers* list : {&equippedLinkers_, &modifiedLinkers_}) {
        // The list is emptied before the linkers are un-applied, so the loop runs over its own
        // copy and a rebuild in the meantime would not apply them again.
        const Linkers removed = std::exchange(*list, {});
        for (const auto& linker : removed) linker->UnApplyFrom(*this);
    }
}

const Stat::Linkers& Stat::GetLinkers(EStatValueType valueType) const {
    static const Linkers none;
    switch (valueType) {
        case EStatValueType::Equipped:
            return equippedLinkers_;
        case EStatValueType::Modified:
            return modifiedLinkers_;
        default:
            return none;
    }
}

StatValueStream Stat::SubscribeOnValueChange() const { return StatValueStream(Source()); }

StatValueStream Stat::Where(StatValueStream::Predicate predicate) const {
    return SubscribeOnValueChange().Where(std::move(predicate));
}

StatValueStream Stat::OnValueDecreased() const {
    // The weak pointer keeps the predicate from prolonging the life of the stat's state; once that
    // is gone, nothing passes. For one subscriber of a stat starting at 10, the values 8, 9, 7 let
    // 8 and 7 through, because 7 is compared with 9.
    return Where([state = std::weak_ptr<Observed>(observed_)](float value) {
        const auto observed = state.lock();
        if (!observed) return false;
        const bool decreased = value < observed->lastValue;
        observed->lastValue = value;
        return decreased;
    });
}

void Stat::ApplyDelta(EStatValueType valueType, float delta) {
    // Only Modified is redirected to the running sum; a delta for another level still lands in
    // that level directly.
    if (valueType == EStatValueType::Modified && rebuilding_) {
        *rebuilding_ += delta;
        return;
    }
    SetRaw(valueType, GetValue(valueType) + delta);
}

// With character 100, an equipped add of 20 and a modified multiply of 0.5, equipped restarts at
// 100 and becomes 120, then the running sum goes from 120 to 180 and only 180 is published.
void Stat::Recalculate(EStatValueType from) {
    switch (from) {
        case EStatValueType::Character: {
            equipped_ = character_;
            // Copies: a modifier or linker may reach back into the stat while it is applied.
            const Modifiers modifiers = equippedModifiers_;
            for (const auto& modifier : modifiers) modifier->ApplyTo(*this);
            const Linkers linkers = equippedLinkers_;
            for (const auto& linker : linkers) linker->ApplyTo(*this);
            Recalculate(EStatValueType::Equipped);
            return;
        }
        case EStatValueType::Equipped: {
            rebuilding_ = equipped_;
            const Modifiers modifiers = modifiedModifiers_;
            for (const auto& modifier : modifiers) modifier->ApplyTo(*this);
            // Character-level linkers sit in this list too, but only a modified-level one feeds the
            // value being rebuilt; applying the others again would add them to their level once more.
            const Linkers linkers = modifiedLinkers_;
            for (const auto& linker : linkers) {
                if (linker->valueType == EStatValueType::Modified) linker->ApplyTo(*this);
            }
            // The running sum is taken and cleared before publishing, so that a delta arriving
            // during SetValue reaches the published value and not a finished sum.
            const float value = *rebuilding_;
            rebuilding_.reset();
            observed_->modified.SetValue(value);
            return;
        }
        case EStatValueType::Modified:
            return;
    }
}

void Stat::SetRaw(EStatValueType valueType, float value) {
    switch (valueType) {
        case EStatValueType::Character:
            character_ = value;
            return;
        case EStatValueType::Equipped:
            equipped_ = value;
            return;
        case EStatValueType::Modified:
            observed_->modified.SetValue(value);
            return;
    }
}

// Null for Character, so callers must test the result.
Stat::Modifiers* Stat::ListOf(EStatValueType valueType) {
    switch (valueType) {
        case EStatValueType::Equipped:
            return &equippedModifiers_;
        case EStatValueType::Modified:
            return &modifiedModifiers_;
        default:
            return nullptr;
    }
}

Stat::Linkers& Stat::LinkersOf(EStatValueType valueType) {
    return valueType == EStatValueType::Equipped ? equippedLinkers_ : modifiedLinkers_;
}

std::weak_ptr<platform::ReactiveProperty<float>> Stat::Source() const {
    // The pointer refers to the inner property but shares ownership of the whole Observed, so the
    // weak pointer made from it expires with that block.
    return std::shared_ptr<platform::ReactiveProperty<float>>(observed_, &observed_->modified);
}

}  // namespace data::records::stats
