#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "modules/statistics/Primary/IStatisticsSystem.h"

namespace salon::game::statistics {

// Every statistic name of the salon, built from ids and fixed patterns, with its update rule: set, add, or
// keep the maximum. Quest goals, upgrade prerequisites and decorative people refer to these names.
class VeskoStatisticsService {
  public:
    explicit VeskoStatisticsService(
        std::shared_ptr<modules::statistics::Primary::IStatisticsSystem> statistics)
        : statistics_(std::move(statistics)) {}

    void SetZoneGotLevel(const std::string& zoneId, int level);
    void SetZonesGotLevelCount(const std::string& zoneType, int level, int count);
    [[nodiscard]] int GetZonesGotLevelCount(const std::string& zoneType, int level) const;
    void SetZoneUpgradeGotLevel(const std::string& zoneId, const std::string& upgradeId, int level);
    void SetZoneHairUpgradesGotLevel(const std::string& zoneId, int level);
    void SetZoneBeardUpgradesGotLevel(const std::string& zoneId, int level);
    void SetZoneAllUpgradesGotLevel(const std::string& zoneId, int level);

    void SetTotalClientsAttended(float count);
    void SetCLientsAttendedDay(int count);
    void SetMoneyEarnedDay(double amount);
    void SetReputationEarnedDay(int amount);
    void SetClientMoneyExpenses(double amount);
    void SetClientReputationExpenses(int amount);
    void SetBonusEarnedDay(int bonus, int amount);

    // Sets the story's number (the text after the last underscore); it may lower the value.
    void SetStoryUnlocked(const std::string& character, const std::string& storyId);
    [[nodiscard]] int GetStoryUnlocked(const std::string& character) const;
    // Sets the prefix's completed statistic to the story's step; a step that is not a positive number is
    // logged and ignored.
    void SetStoryCompleted(const std::string& storyId);

    void SetVeskoStyleChecked(const std::string& styleId, bool checked);
    [[nodiscard]] bool GetVeskoStyleChecked(const std::string& styleId) const;
    void SetStoryCharacterChecked(const std::string& characterId, bool checked);
    [[nodiscard]] bool GetStoryCharacterChecked(const std::string& characterId) const;

    // Whether "_COMPLETED" occurs anywhere in the name (the pattern is searched, not anchored).
    [[nodiscard]] static bool IsStoryCompletedStatistic(std::string_view name);

    // The number after the last underscore of a story id; 0 when it is not a decimal number.
    [[nodiscard]] static int StoryNumber(std::string_view storyId);

  private:
    void RaiseInt(const std::string& name, int value);
    void RaiseDouble(const std::string& name, double value);

    std::shared_ptr<modules::statistics::Primary::IStatisticsSystem> statistics_;
};

}  // namespace salon::game::statistics
