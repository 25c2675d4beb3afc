#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "data/records/stats/IStat.h"
#include "data/records/stats/StatModifier.h"
#include "data/records/stats/linking/IStatLinkable.h"
#include "data/records/stats/linking/StatLinker.h"

namespace data::records::stats {

// A statistic kept on three levels. The character value is the stat's own; the equipped value is the
// character value with the equipped-level modifiers and linkers; the modified value (the one subscribers
// observe) is the equipped value with the modified-level modifiers and linkers.
//
// Recalculating from a level rebuilds the levels above it, in list order, modifiers before linkers:
// from Character the equipped value restarts at the character value and then the modified value is
// rebuilt; from Equipped the modified value is worked out on the side, starting at the equipped value, and
// published once; from Modified nothing is rebuilt. A modifier is applied once when added; unless it is
// permanent it is also kept, so that rebuilds apply it again. A permanent modifier above Character lasts
// until its level is next rebuilt.
class Stat : public IStat, public linking::IStatLinkable {
  public:
    using Modifiers = std::vector<std::shared_ptr<StatModifier>>;
    using Linkers = std::vector<std::shared_ptr<linking::StatLinker>>;

    Stat(const StatType& type, float baseValue);

    [[nodiscard]] const StatType& Type() const override { return *type_; }
    [[nodiscard]] float GetValue(EStatValueType valueType) const override;
    [[nodiscard]] float GetBaseValue() const override { return equipped_; }
    [[nodiscard]] float GetCurrentValue() const override;

    // Change that level's value, then recalculate from it.
    void SetValue(EStatValueType valueType, float value);
    void AddValue(EStatValueType valueType, float value);
    void SubstractValue(EStatValueType valueType, float value);

    // Change the modified value without recalculating; it lasts until the modified value is rebuilt.
    void AddToModifiedValue(float value);
    void SubstractFromModifiedValue(float value);
    void SetModifiedValue(float value);

    void AddModifier(std::shared_ptr<StatModifier> modifier) override;
    void DeleteModifier(const std::shared_ptr<StatModifier>& modifier) override;
    // Empties that level's list and rebuilds that level without them.
    void ClearModifiers(EStatValueType valueType);
    // Empties both lists and recalculates from Character.
    void ClearModifiers() override;
    // The kept modifiers of Equipped or Modified; none for Character.
    [[nodiscard]] const Modifiers& GetModifiers(EStatValueType valueType) const;

    // Linkers are applied once when added and taken off when removed; neither recalculates. Equipped-level
    // linkers are kept with the equipped level, every other one with the modified level; a rebuild applies
    // only the linkers of the level it rebuilds.
    void AddLinker(std::shared_ptr<linking::StatLinker> linker) override;
    void RemoveLinker(const std::shared_ptr<linking::StatLinker>& linker) override;
    void ClearLinkers() override;
    [[nodiscard]] const Linkers& GetLinkers(EStatValueType valueType) const;

    [[nodiscard]] StatValueStream SubscribeOnValueChange() const override;
    [[nodiscard]] StatValueStream Where(StatValueStream::Predicate predicate) const override;
    // One remembered last value serves every subscriber of this stat: each value a subscriber is handed
    // passes when it is below the remembered one, which then becomes that value.
    [[nodiscard]] StatValueStream OnValueDecreased() const override;

    // For modifiers and linkers: changes the working value of a level without recalculating. While the
    // modified value is being rebuilt, the Modified level is the value being worked out.
    void ApplyDelta(EStatValueType valueType, float delta);

  private:
    struct Observed {
        explicit Observed(float value) : modified(value), lastValue(value) {}
        platform::ReactiveProperty<float> modified;
        float lastValue;
    };

    void Recalculate(EStatValueType from);
    void SetRaw(EStatValueType valueType, float value);
    [[nodiscard]] Modifiers* ListOf(EStatValueType valueType);
    [[nodiscard]] Linkers& LinkersOf(EStatValueType valueType);
    [[nodiscard]] std::weak_ptr<platform::ReactiveProperty<float>> Source() const;

    const StatType* type_;
    float character_;
    float equipped_;
    std::shared_ptr<Observed> observed_;
    std::optional<float> rebuilding_;  // the modified value being worked out
    Modifiers equippedModifiers_;
    Linkers equippedLinkers_;
    Modifiers modifiedModifiers_;
    Linkers modifiedLinkers_;
};

}  // namespace data::records::stats
