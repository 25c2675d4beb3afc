#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/records/stats/EStatValueType.h"
#include "data/records/stats/StatModifier.h"
#include "data/records/stats/StatType.h"

namespace data::records::stats {

// Makes modifiers by kind, and from the texts game data writes them in.
class StatModifierFactory {
  public:
    StatModifierFactory() = delete;

    [[nodiscard]] static std::shared_ptr<StatModifier> CreateAddModifier(const StatType& type, std::string id,
                                                                         float value, bool permanent,
                                                                         EStatValueType valueType);
    [[nodiscard]] static std::shared_ptr<StatModifier> CreateMultModifier(const StatType& type,
                                                                          std::string id, float value,
                                                                          bool permanent,
                                                                          EStatValueType valueType);
    // An add modifier of the negated value.
    [[nodiscard]] static std::shared_ptr<StatModifier> CreateSubModifier(const StatType& type, std::string id,
                                                                         float value, bool permanent,
                                                                         EStatValueType valueType);
    // A multiply modifier of the negated value.
    [[nodiscard]] static std::shared_ptr<StatModifier> CreateSubMultModifier(const StatType& type,
                                                                             std::string id, float value,
                                                                             bool permanent,
                                                                             EStatValueType valueType);

    // "%25" is a percentage (rounded when `round` is set), always at level Modified; "*1.5" a multiply and
    // any other number an add, both at `valueType`. The ID is empty. A text that is no number gives the
    // shared NullModifier and a warning line.
    [[nodiscard]] static std::shared_ptr<StatModifier> Parse(std::string_view v, const StatType& type,
                                                             bool permanent, bool round,
                                                             EStatValueType valueType);
};

}  // namespace data::records::stats
