/*
 * Turns ids into statistic names and passes the values to the shared statistics system, which
 * holds all the state. Plain setters overwrite the stored value, while those built on RaiseInt or
 * RaiseDouble can only move it up. Getters rebuild the name their setter used, so the two patterns
 * must change together. A statistics system must be given at construction, since the methods call
 * it directly.
 */
#include "salon/game/statistics/VeskoStatisticsService.h"

#include <charconv>

#include "platform/log/Log.h"

namespace salon::game::statistics {

namespace {

// Changes ASCII letters only and ignores the locale; digits, underscores and other bytes stay, so
// "chair_1" becomes "CHAIR_1".
std::string Upper(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return result;
}

}  // namespace

// "anna_12" gives 12 and "anna_03" gives 3, while "anna", "anna_" and "anna_12b" give 0.
int VeskoStatisticsService::StoryNumber(std::string_view storyId) {
    const auto underscore = storyId.rfind('_');
    if (underscore == std::string_view::npos) return 0;
    const std::string_view digits = storyId.substr(underscore + 1);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // A number too large for int sets the error, and the end check rejects text after the digits.
    // An id ending in "_0" gives the same 0 as a failure, so callers cannot tell the two apart.
    if (error != std::errc{} || end != digits.data() + digits.size() || digits.empty()) return 0;
    return value;
}

// Case matters and text may follow: "ANNA_COMPLETED_2" matches, "anna_completed" does not.
bool VeskoStatisticsService::IsStoryCompletedStatistic(std::string_view name) {
    // "(.*)_COMPLETED" searched unanchored: any occurrence matches, the group may be empty.
    return name.find("_COMPLETED") != std::string_view::npos;
}

void VeskoStatisticsService::SetZoneGotLevel(const std::string& zoneId, int level) {
    statistics_->SetInt(Upper(zoneId) + "_LVL", level);
}

// Type "chair", level 2 and count 5 set "CHAIR_LVL_2_COUNT" to 5; GetZonesGotLevelCount builds the
// same name.
void VeskoStatisticsService::SetZonesGotLevelCount(const std::string& zoneType, int level, int count) {
    statistics_->SetInt(Upper(zoneType) + "_LVL_" + std::to_string(level) + "_COUNT", count);
}

int VeskoStatisticsService::GetZonesGotLevelCount(const std::string& zoneType, int level) const {
    return statistics_->GetInt(Upper(zoneType) + "_LVL_" + std::to_string(level) + "_COUNT");
}

// Zone "chair_1" with upgrade "mirror" gives "CHAIR_1_MIRROR_LVL".
void VeskoStatisticsService::SetZoneUpgradeGotLevel(const std::string& zoneId, const std::string& upgradeId,
                                                    int level) {
    statistics_->SetInt(Upper(zoneId) + "_" + Upper(upgradeId) + "_LVL", level);
}

// Here and in the next two setters the zone id enters the name as spelled, without upper-casing.
void VeskoStatisticsService::SetZoneHairUpgradesGotLevel(const std::string& zoneId, int level) {
    statistics_->SetInt(zoneId + "_ALL_HAIR_UPGRADES_LVL_COUNT", level);
}

void VeskoStatisticsService::SetZoneBeardUpgradesGotLevel(const std::string& zoneId, int level) {
    statistics_->SetInt(zoneId + "_ALL_BEARD_UPGRADES_LVL_COUNT", level);
}

void VeskoStatisticsService::SetZoneAllUpgradesGotLevel(const std::string& zoneId, int level) {
    statistics_->SetInt(zoneId + "_ALL_UPGRADES_LVL_COUNT", level);
}

void VeskoStatisticsService::SetTotalClientsAttended(float count) {
    statistics_->SetFloat("CLIENTS_ATTENDED_COUNT", count);
}

// Keeps the best day: with 12 stored, a day of 9 changes nothing and a day of 15 replaces it.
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
    statistics_->SetInt("BONUS_" + std::to_string(bonus) + "_DAY_COUNT", amount);
}

// An id without a number stores 0. StoryEventsListener compares this value with a story's number
// to decide whether the story was announced already.
void VeskoStatisticsService::SetStoryUnlocked(const std::string& character, const std::string& storyId) {
    statistics_->SetInt(character + "_STORY_UNLOCKED", StoryNumber(storyId));
}

int VeskoStatisticsService::GetStoryUnlocked(const std::string& character) const {
    return statistics_->GetInt(character + "_STORY_UNLOCKED");
}

// "anna_4" sets "ANNA_COMPLETED" to 4, a name that IsStoryCompletedStatistic recognises.
void VeskoStatisticsService::SetStoryCompleted(const std::string& storyId) {
    const int step = StoryNumber(storyId);
    if (step == 0) {
        platform::Log::Info("#STATISTICS# Could not parse step from story ID: " + storyId +
                            ", ignoring call.");
        return;
    }
    // A step other than 0 proves that the id has an underscore, so the position is valid here.
    const auto underscore = storyId.rfind('_');
    statistics_->SetInt(Upper(std::string_view(storyId).substr(0, underscore)) + "_COMPLETED", step);
}

// NewStylesAvailableService builds the same name from its own prefix, so both classes work on one
// mark; changing the pattern in one place would split it.
void VeskoStatisticsService::SetVeskoStyleChecked(const std::string& styleId, bool checked) {
    statistics_->SetInt("STYLE_CHECKED_" + styleId, checked ? 1 : 0);
}

bool VeskoStatisticsService::GetVeskoStyleChecked(const std::string& styleId) const {
    return statistics_->GetInt("STYLE_CHECKED_" + styleId) != 0;
}

void VeskoStatisticsService::SetStoryCharacterChecked(const std::string& characterId, bool checked) {
    statistics_->SetInt("CHARACTER_CHECKED_" + characterId, checked ? 1 : 0);
}

bool VeskoStatisticsService::GetStoryCharacterChecked(const std::string& characterId) const {
    return statistics_->GetInt("CHARACTER_CHECKED_" + characterId) != 0;
}

// The comparison is strict, so an equal value causes no write.
void VeskoStatisticsService::RaiseInt(const std::string& name, int value) {
    if (value > statistics_->GetInt(name)) statistics_->SetInt(name, value);
}

void VeskoStatisticsService::RaiseDouble(const std::string& name, double value) {
    if (value > statistics_->GetDouble(name)) statistics_->SetDouble(name, value);
}

}  // namespace salon::game::statistics
