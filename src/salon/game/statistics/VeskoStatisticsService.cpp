#include "salon/game/statistics/VeskoStatisticsService.h"

#include <charconv>

#include "platform/log/Log.h"

namespace salon::game::statistics {

namespace {

std::string Upper(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return result;
}

}  // namespace

int VeskoStatisticsService::StoryNumber(std::string_view storyId) {
    const auto underscore = storyId.rfind('_');
    if (underscore == std::string_view::npos) return 0;
    const std::string_view digits = storyId.substr(underscore + 1);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc{} || end != digits.data() + digits.size() || digits.empty()) return 0;
    return value;
}

bool VeskoStatisticsService::IsStoryCompletedStatistic(std::string_view name) {
    // "(.*)_COMPLETED" searched unanchored: any occurrence matches, the group may be empty.
    return name.find("_COMPLETED") != std::string_view::npos;
}

void VeskoStatisticsService::SetZoneGotLevel(const std::string& zoneId, int level) {
    _statistics->SetInt(Upper(zoneId) + "_LVL", level);
}

void VeskoStatisticsService::SetZonesGotLevelCount(const std::string& zoneType, int level, int count) {
    _statistics->SetInt(Upper(zoneType) + "_LVL_" + std::to_string(level) + "_COUNT", count);
}

int VeskoStatisticsService::GetZonesGotLevelCount(const std::string& zoneType, int level) const {
    return _statistics->GetInt(Upper(zoneType) + "_LVL_" + std::to_string(level) + "_COUNT");
}

void VeskoStatisticsService::SetZoneUpgradeGotLevel(const std::string& zoneId, const std::string& upgradeId,
                                                    int level) {
    _statistics->SetInt(Upper(zoneId) + "_" + Upper(upgradeId) + "_LVL", level);
}

void VeskoStatisticsService::SetZoneHairUpgradesGotLevel(const std::string& zoneId, int level) {
    _statistics->SetInt(zoneId + "_ALL_HAIR_UPGRADES_LVL_COUNT", level);
}

void VeskoStatisticsService::SetZoneBeardUpgradesGotLevel(const std::string& zoneId, int level) {
    _statistics->SetInt(zoneId + "_ALL_BEARD_UPGRADES_LVL_COUNT", level);
}

void VeskoStatisticsService::SetZoneAllUpgradesGotLevel(const std::string& zoneId, int level) {
    _statistics->SetInt(zoneId + "_ALL_UPGRADES_LVL_COUNT", level);
}

void VeskoStatisticsService::SetTotalClientsAttended(float count) {
    _statistics->SetFloat("CLIENTS_ATTENDED_COUNT", count);
}

void VeskoStatisticsService::SetCLientsAttendedDay(int count) {
    RaiseInt("CLIENTS_ATTENDED_DAY_COUNT", count);
}

void VeskoStatisticsService::SetMoneyEarnedDay(double amount) { RaiseDouble("MONEY_DAY_COUNT", amount); }

void VeskoStatisticsService::SetReputationEarnedDay(int amount) { RaiseInt("REPUTATION_DAY_COUNT", amount); }

void VeskoStatisticsService::SetClientMoneyExpenses(double amount) {
    RaiseDouble("CLIENT_MONEY_PAYMENT_COUNT", amount);
}

void VeskoStatisticsService::SetClientReputationExpenses(int amount) {
    RaiseInt("CLIENT_REPUTATION_PAYMENT_COUNT", amount);
}

void VeskoStatisticsService::SetBonusEarnedDay(int bonus, int amount) {
    _statistics->SetInt("BONUS_" + std::to_string(bonus) + "_DAY_COUNT", amount);
}

void VeskoStatisticsService::SetStoryUnlocked(const std::string& character, const std::string& storyId) {
    _statistics->SetInt(character + "_STORY_UNLOCKED", StoryNumber(storyId));
}

int VeskoStatisticsService::GetStoryUnlocked(const std::string& character) const {
    return _statistics->GetInt(character + "_STORY_UNLOCKED");
}

void VeskoStatisticsService::SetStoryCompleted(const std::string& storyId) {
    const int step = StoryNumber(storyId);
    if (step == 0) {
        platform::Log::Info("#STATISTICS# Could not parse step from story ID: " + storyId +
                            ", ignoring call.");
        return;
    }
    const auto underscore = storyId.rfind('_');
    _statistics->SetInt(Upper(std::string_view(storyId).substr(0, underscore)) + "_COMPLETED", step);
}

void VeskoStatisticsService::SetVeskoStyleChecked(const std::string& styleId, bool checked) {
    _statistics->SetInt("STYLE_CHECKED_" + styleId, checked ? 1 : 0);
}

bool VeskoStatisticsService::GetVeskoStyleChecked(const std::string& styleId) const {
    return _statistics->GetInt("STYLE_CHECKED_" + styleId) != 0;
}

void VeskoStatisticsService::SetStoryCharacterChecked(const std::string& characterId, bool checked) {
    _statistics->SetInt("CHARACTER_CHECKED_" + characterId, checked ? 1 : 0);
}

bool VeskoStatisticsService::GetStoryCharacterChecked(const std::string& characterId) const {
    return _statistics->GetInt("CHARACTER_CHECKED_" + characterId) != 0;
}

void VeskoStatisticsService::RaiseInt(const std::string& name, int value) {
    if (value > _statistics->GetInt(name)) _statistics->SetInt(name, value);
}

void VeskoStatisticsService::RaiseDouble(const std::string& name, double value) {
    if (value > _statistics->GetDouble(name)) _statistics->SetDouble(name, value);
}

}  // namespace salon::game::statistics
