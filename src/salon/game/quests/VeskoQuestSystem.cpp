/*
 * Fills a small set of active quests from the groups that story progress has opened, and handles
 * their claims. RefreshActiveQuestGroup is the centre: InitializeQuests and each successful claim
 * run it, and it works out the chapter limit, walks the groups, updates the set and ends with the
 * HUD badge. The event listener and the persistence service consult the same set through
 * IsQuestActive, so membership also decides what is announced and saved. Initialize empties the
 * set and the list of announced quests, so it belongs before InitializeQuests.
 */
#include "salon/game/quests/VeskoQuestSystem.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "core/analytics_events/DesignEvent.h"
#include "core/analytics_events/IAnalyticsProvider.h"
#include "core/analytics_events/ResourceEvent.h"
#include "data/save/ISaveService.h"
#include "modules/quests/QuestGroupController.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "salon/game/quests/IQuestScreens.h"
#include "salon/rules/stories/IStorySystem.h"

namespace salon::game {

namespace {
// Compared with group numbers by >=, so a group numbered 999 or higher stays closed even without a
// limit.
constexpr int kNoChapterLimit = 999;
}

void VeskoQuestSystem::Inject(platform::DiContainer& container) {
    QuestSystem::Inject(container);
    // Each of these three may be null; the methods below test them before use.
    questDataService_ = container.TryResolve<modules::quests::Secondary::IQuestDataService>();
    analyticsProvider_ = container.TryResolve<core::analytics_events::IAnalyticsProvider>();
    saveService_ = container.TryResolve<data::save::ISaveService>();
}

std::shared_ptr<IQuestScreens> VeskoQuestSystem::Screens() const {
    const auto owner = container_.Get();
    return owner ? owner->TryResolve<IQuestScreens>() : nullptr;
}

std::shared_ptr<rules::IStorySystem> VeskoQuestSystem::Stories() const {
    const auto owner = container_.Get();
    return owner ? owner->TryResolve<rules::IStorySystem>() : nullptr;
}

// For "MAIN_CHAPTER_5" the loop moves start to 5 and then 13, leaving "5". A fourth part is
// ignored, but the third must be a number to its last character: "A_B_7_x" gives 7, "A_B_7x" gives
// 0.
int VeskoQuestSystem::StoryNumber(std::string_view id) {
    std::size_t start = 0;
    for (int part = 0; part < 2; ++part) {
        const auto underscore = id.find('_', start);
        if (underscore == std::string_view::npos) return 0;
        start = underscore + 1;
    }
    const auto third = id.substr(start, id.find('_', start) - start);
    int number = 0;
    const auto [end, error] = std::from_chars(third.data(), third.data() + third.size(), number);
    return error == std::errc() && end == third.data() + third.size() ? number : 0;
}

void VeskoQuestSystem::Initialize() {
    activeQuests_.clear();
    notifiedQuests_.emplace();
}

void VeskoQuestSystem::InitializeQuests(const std::optional<std::vector<std::string>>& questGroups) {
    QuestSystem::Initialize(questGroups);
    RefreshActiveQuestGroup();
}

// Walks the groups in list order up to the first one whose number reaches the next unplayed main
// chapter's. With chapter 5 next, groups 1 to 4 are open and 5 is not. Once every main chapter is
// played, the limit stays at kNoChapterLimit.
void VeskoQuestSystem::RefreshActiveQuestGroup() {
    RefreshAllGroups();
    // Without a story system no main chapter waits: every group is open.
    int limit = kNoChapterLimit;
    if (const auto stories = Stories()) {
        const auto next = stories->FindFirst([](const rules::StoryController& story) {
            return story.StaticModel().Type() == rules::StoryType::Main && !story.IsPlayed();
        });
        if (next) {
            limit = StoryNumber(next->StaticModel().cutsceneId);
            // A chapter id without a usable number gives no limit to compare with, so the active
            // set and the badge stay as they are.
            if (limit == 0) return;
        }
    }
    // Erasing waits until the walk is over, but the length of this list already lowers the count
    // in the capacity test: with three active and one listed here, 3 - 1 = 2 is not above 2, so a
    // quest reached later in the walk is admitted.
    std::vector<std::string> removals;
    const auto groups =
        questDataService_ ? questDataService_->GetQuestGroupList() : std::vector<std::string>();
    for (const auto& groupId : groups) {
        // The break also passes over all later groups, so the list must be in chapter order. An id
        // without a number counts as 0 and is open under any positive limit.
        if (StoryNumber(groupId) >= limit) {
            needUnlockStories_ = true;
            break;
        }
        const auto group = GetQuestGroup(groupId);
        if (!group) continue;
        for (const auto& [id, quest] : group->Quests()) {
            if (!quest) continue;
            const auto& model = quest->GetDynamicModel();
            if (activeQuests_.count(id) > 0) {
                if (model && model->is_claimed.Value()) removals.push_back(id);
                continue;
            }
            // Claimed quests still count until the removals below: their places open next time.
            if (static_cast<int>(activeQuests_.size() - removals.size()) > MAX_QUESTS_ACTIVE - 1) continue;
            // Entered before the two calls below, so a check of IsQuestActive made during them
            // already finds the quest; the listener and SaveQuest ignore ids that are not active.
            activeQuests_[model && model->id ? *model->id : id] = quest;
            quest->Initialize(model, quest->GetStaticModel());
            quest->RefreshProgressAll();
        }
    }
    for (const auto& id : removals) activeQuests_.erase(id);
    // The flag set in the walk survives only when a closed group was met and no quest is active.
    if (!activeQuests_.empty()) needUnlockStories_ = false;
    RefreshNotifications();
}

void VeskoQuestSystem::ClaimQuest(const std::string& questId, std::function<void(bool)> onCompleted) {
    const auto groups =
        questDataService_ ? questDataService_->GetQuestGroupList() : std::vector<std::string>();
    for (const auto& groupId : groups) {
        const auto group = GetQuestGroup(groupId);
        // The first group that holds the id takes the claim, and the return below keeps later
        // groups out of it. An id in no group ends in the warning.
        if (!group || group->Quests().count(questId) == 0) continue;
        group->Claim(questId, [this, onCompleted](std::shared_ptr<modules::quests::QuestController> quest) {
            if (!quest) {
                if (onCompleted) onCompleted(false);
                return;
            }
            if (const auto& model = quest->GetDynamicModel()) model->is_claimed = true;
            SendClaimAnalytics(*quest);
            activeQuests_.erase(quest->Id());
            // The badge goes off before the refresh, because RefreshNotifications may light it
            // again for a completed active quest. The save follows the refresh so that it comes
            // after the set has been refilled.
            if (const auto screens = Screens()) screens->SetQuestAlertActive(false);
            RefreshActiveQuestGroup();
            if (saveService_) saveService_->Save({});
            if (onCompleted) onCompleted(true);
        });
        return;
    }
    platform::Log::Warning("#Quests# No quest group holds " + questId + ": nothing to claim");
}

// Sends one claim event, then one resource event per reward. Amounts and resources pair up by
// index and the longer list's tail is ignored: three resources with two amounts send two events.
void VeskoQuestSystem::SendClaimAnalytics(const modules::quests::QuestController& quest) const {
    const auto& definition = quest.GetStaticModel();
    if (!analyticsProvider_ || !definition) return;
    const std::string id = definition->id.value_or("");
    analyticsProvider_->SendEvent(core::analytics_events::DesignEvent(
        id, std::map<std::string, std::string>{}, std::vector<std::string>{"Quests", "Claimed"}));
    const auto& resources = definition->reward_resource;
    const auto& amounts = definition->reward_amount;
    if (!resources || !amounts) return;
    const std::size_t count = std::min(resources->size(), amounts->size());
    for (std::size_t i = 0; i < count; ++i) {
        analyticsProvider_->SendEvent(
            core::analytics_events::ResourceEvent(core::analytics_events::ResourceEvent::EType::Addition,
                                                  "Quest", id, (*amounts)[i], (*resources)[i]));
    }
}

void VeskoQuestSystem::RefreshAllQuestsAndMenu() {
    RefreshAllGroups();
    if (const auto screens = Screens()) screens->RefreshQuestMenuIfVisible();
}

// One completed quest is enough to light the badge, so the search stops there. Marking it as
// notified keeps the listener from announcing it again; other completed quests stay unmarked.
void VeskoQuestSystem::RefreshNotifications() {
    for (const auto& [id, quest] : activeQuests_) {
        if (quest && quest->IsCompleted()) {
            AddNotifiedQuest(id);
            if (const auto screens = Screens()) screens->SetQuestAlertActive(true);
            return;
        }
    }
}

bool VeskoQuestSystem::HasThisQuestBeenNotified(const std::string& questId) const {
    // An absent list counts as nothing notified; AddNotifiedQuest creates it when needed and keeps
    // each id once.
    return notifiedQuests_ && std::ranges::find(*notifiedQuests_, questId) != notifiedQuests_->end();
}

void VeskoQuestSystem::AddNotifiedQuest(const std::string& questId) {
    if (!notifiedQuests_) notifiedQuests_.emplace();
    if (!HasThisQuestBeenNotified(questId)) notifiedQuests_->push_back(questId);
}

void VeskoQuestSystem::Dispose() {
    QuestSystem::Dispose();
    if (notifiedQuests_) notifiedQuests_->clear();
    activeQuests_.clear();
}

}  // namespace salon::game
