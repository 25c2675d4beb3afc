#pragma once

#include <string>
#include <utility>

#include "data/records/stats/EStatValueType.h"
#include "data/records/stats/StatType.h"

namespace data::records::stats {

class Stat;

// A change to one level of the stat of its type. Stats keep modifiers by identity: the same object that
// was added is the one to delete.
class StatModifier {
  public:
    StatModifier(const StatType& type, std::string id, float value, bool isPermanent,
                 EStatValueType valueType)
        : type(&type), ID(std::move(id)), valueType(valueType), IsPermanent(isPermanent), value_(value) {}
    virtual ~StatModifier() = default;
    StatModifier(const StatModifier&) = delete;
    StatModifier& operator=(const StatModifier&) = delete;

    [[nodiscard]] float GetValue() const { return value_; }

    virtual void ApplyTo(Stat& stat) = 0;
    virtual void UnApplyFrom(Stat& stat) = 0;

    const StatType* type;  // the stat it targets
    std::string ID;
    EStatValueType valueType;  // the level it changes
    bool IsPermanent;

  private:
    float value_;
};

}  // namespace data::records::stats
