#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "modules/bonus/Secondary/IBonusLevelProvider.h"
#include "modules/cards/CardStaticModel.h"

namespace modules::cards {

// A card at run time: its definition, level and fragments. It is the level provider of its bonus.
class CardModel : public bonus::Secondary::IBonusLevelProvider {
  public:
    explicit CardModel(std::shared_ptr<const CardStaticModel> staticModel);
    // A copy of another card's definition, id, level and fragments.
    CardModel(const CardModel& other) = default;
    CardModel& operator=(const CardModel& other) = default;

    std::shared_ptr<const CardStaticModel> staticModel;
    std::string id;
    int level = 0;
    int fragments = 0;

    [[nodiscard]] int GetCurrentLevel() const override { return level; }
    [[nodiscard]] int MaxLevel() const { return staticModel->maxLevel; }
    [[nodiscard]] int FragmentsRequiredForNextLevel() const { return GetRequiredFragmentsForLevel(level); }
    // 0 without a fragments table; levels past the table read its last entry.
    [[nodiscard]] int GetRequiredFragmentsForLevel(int forLevel) const {
        return GetValueFromArray(staticModel->fragmentsToLevelUp, forLevel);
    }

    // The entry of a per-level table for a level: a negative level reads entry 0, a level past the end
    // the last entry; the type's default for an empty table.
    template <class T>
    [[nodiscard]] static T GetValueFromArray(const std::vector<T>& values, int forLevel) {
        if (values.empty()) return T{};
        const int index = std::clamp(ConvertLevelToIndex(forLevel), 0, static_cast<int>(values.size()) - 1);
        return values[static_cast<std::size_t>(index)];
    }

  private:
    [[nodiscard]] static int ConvertLevelToIndex(int forLevel) { return std::max(forLevel, 0); }
};

}  // namespace modules::cards
