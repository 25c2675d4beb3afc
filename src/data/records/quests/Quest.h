#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/mvc/IModel.h"
#include "data/records/quests/QuestDynamicModel.h"
#include "data/records/quests/QuestStaticModel.h"
#include "platform/di/Factory.h"

namespace data::records::quests {

// A quest at run time: its definition joined with the player's state. Indexed reads answer their default
// for an index outside the list they read; a list the records lack reads as empty.
class Quest : public core::mvc::IModel {
  public:
    enum class EContext { NONE = 0, GLOBAL = 1, LOCAL = 2 };
    using Factory =
        platform::Factory<Quest(std::shared_ptr<QuestStaticModel>, std::shared_ptr<QuestDynamicModel>)>;

    // Copies the definition's "goal_check" and parses each "goal_context" entry (NONE for an unknown name).
    Quest(std::shared_ptr<QuestStaticModel> templateModel, std::shared_ptr<QuestDynamicModel> data);

    std::shared_ptr<QuestStaticModel> Template;
    std::shared_ptr<QuestDynamicModel> Data;
    std::vector<std::string> GoalCheck;
    std::vector<EContext> GoalContext;

    // The state's "id".
    [[nodiscard]] std::string Id() const override;
    void SetId(std::string id) override;
    [[nodiscard]] int StartTime() const;
    void SetStartTime(int startTime);
    [[nodiscard]] bool IsCompleted() const;
    void SetIsCompleted(bool completed);
    [[nodiscard]] bool IsClaimed() const;
    void SetIsClaimed(bool claimed);

    [[nodiscard]] bool IsCheckedInServer() const;
    [[nodiscard]] bool GetIsServerQuest() const { return IsCheckedInServer(); }
    [[nodiscard]] bool IsCheckedInClient() const { return !IsCheckedInServer(); }

    [[nodiscard]] int RewardsCount() const;
    [[nodiscard]] int ChecksCount() const;
    [[nodiscard]] std::optional<std::string> RewardGachaId() const;
    [[nodiscard]] std::optional<std::string> RewardChestId() const;
    // A gacha id that is neither empty nor "none".
    [[nodiscard]] bool HasRewardGacha() const;
    // The definition id followed by "_DEFINITION" (a localisation key).
    [[nodiscard]] std::string DefinitionKey() const;

    [[nodiscard]] std::string GetResourceRewardId(int index) const;  // "none"
    [[nodiscard]] int GetResourceRewardAmount(int index) const;      // 0
    [[nodiscard]] std::string GetCheckType(int index) const;         // "none"
    [[nodiscard]] EContext GetContext(int index) const;              // NONE
    [[nodiscard]] std::string GetParameter(int index) const;         // empty text
    [[nodiscard]] int GetTargetValue(int index) const;               // 0
    [[nodiscard]] int GetInitialValue(int index) const;              // 0
    [[nodiscard]] float GetProgress(int index) const;                // 0
    [[nodiscard]] std::string GetVisualProgress(int index) const;    // empty text
};

constexpr auto JsonEnumNames(Quest::EContext) {
    return std::to_array<std::pair<Quest::EContext, std::string_view>>({{Quest::EContext::NONE, "NONE"},
                                                                        {Quest::EContext::GLOBAL, "GLOBAL"},
                                                                        {Quest::EContext::LOCAL, "LOCAL"}});
}

}  // namespace data::records::quests
