/*
 * Decides when the game's tutorials may start and when they count as done, and hands scene objects
 * and numbers to their state machines. Inject resolves the systems first; the rules and setters
 * then read them, testing each pointer, so an unresolved system gives a default answer instead of
 * a crash. The concrete controllers share the story tests and SetZoneReference, which keeps the
 * building of main chapter keys and the zone lookups for the machines in one place.
 */
#include "salon/game/tutorials/VeskoTutorialController.h"

#include <algorithm>
#include <cmath>

#include "core/fsm/IFsm.h"
#include "core/ui/UISystem.h"
#include "data/account/UserModel.h"
#include "modules/people/Primary/IPeopleSystem.h"
#include "modules/timedjobs/Primary/ITimedJobsSystem.h"
#include "modules/timedjobs/TimedJobController.h"
#include "modules/zones/Primary/IZonesSystem.h"
#include "modules/zones/ZoneZoomPoint.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "salon/game/dialog/IDialogService.h"
#include "salon/rules/economy/marketing/IMarketingService.h"
#include "salon/rules/employees/Primary/IEmployeesSystem.h"
#include "salon/rules/people/VeskoPeopleStaticModel.h"
#include "salon/rules/stories/IStorySystem.h"
#include "salon/rules/stories/eDialogCharacterType.h"
#include "salon/rules/styles/IStylesSystem.h"
#include "salon/rules/styles/StyleController.h"
#include "salon/rules/zones/UpgradeableZoneController.h"
#include "salon/rules/zones/ZoneUpgradesSubController.h"
#include "salon/rules/zones/upgrades/UpgradeController.h"
#include "salon/rules/zones/views/VeskoZoneView.h"

namespace salon::game::tutorials {

// Has to run before the rules are asked: until then the pointers are empty and, for example, each
// story test answers false.
void VeskoTutorialController::Inject(platform::DiContainer& container) {
    TutorialController::Inject(container);
    zonesSystem_ = container.TryResolve<modules::zones::Primary::IZonesSystem>();
    peopleSystem_ = container.TryResolve<modules::people::Primary::IPeopleSystem>();
    storySystem_ = container.TryResolve<rules::IStorySystem>();
    uiSystem_ = container.TryResolveRef<core::ui::UISystem>();
    dialogService_ = container.TryResolve<IDialogService>();
    timedJobsSystem_ = container.TryResolve<modules::timedjobs::Primary::ITimedJobsSystem>();
    employeesSystem_ = container.TryResolve<rules::IEmployeesSystem>();
    marketingService_ = container.TryResolve<rules::IMarketingService>();
    userModel_ = container.TryResolve<data::account::UserModel>();
    stylesSystem_ = container.TryResolve<rules::IStylesSystem>();
}

void VeskoTutorialController::SubscribeToEventsInternal() {
    if (userModel_) userModel_->isTutorialRunning = true;
}

// Clears the flag that the subscription set, so the two calls must stay paired; a flag left true
// would keep the account record saying that a tutorial runs.
void VeskoTutorialController::UnSubscribeToEventsInternal() {
    if (userModel_) userModel_->isTutorialRunning = false;
}

bool VeskoTutorialController::IsStoryPlayed(const std::string& storyId) const {
    const auto story = storySystem_ ? storySystem_->Find(storyId) : nullptr;
    return story && story->IsPlayed();
}

bool VeskoTutorialController::IsStoryUnlocked(const std::string& storyId) const {
    const auto story = storySystem_ ? storySystem_->Find(storyId) : nullptr;
    return story && story->CanBePlayed();
}

// The number is appended without padding: chapter 3 looks up "MAIN_CHAPTER_3".
bool VeskoTutorialController::IsMainChapterPlayed(int chapter) const {
    return IsStoryPlayed(std::string(MAIN_STORY_KEY) + std::to_string(chapter));
}

bool VeskoTutorialController::IsMainChapterUnlocked(int chapter) const {
    return IsStoryUnlocked(std::string(MAIN_STORY_KEY) + std::to_string(chapter));
}

bool VeskoTutorialController::SetFsmString(core::fsm::IFsm* fsm, std::string_view name,
                                           std::string_view value) const {
    // A refused empty value leaves the machine's earlier string as it was, so this setter cannot
    // be used to clear a variable.
    if (!fsm || name.empty() || value.empty()) return false;
    fsm->SetGlobalString(name, value);
    return true;
}

bool VeskoTutorialController::SetFsmBool(core::fsm::IFsm* fsm, std::string_view name, bool value) const {
    if (!fsm || name.empty()) return false;
    fsm->SetGlobalBool(name, value);
    return true;
}

bool VeskoTutorialController::SetFsmInt(core::fsm::IFsm* fsm, std::string_view name, int value) const {
    if (!fsm || name.empty()) return false;
    fsm->SetGlobalInt(name, value);
    return true;
}

bool VeskoTutorialController::SetFsmFloat(core::fsm::IFsm* fsm, std::string_view name, float value) const {
    if (!fsm || name.empty()) return false;
    fsm->SetGlobalFloat(name, value);
    return true;
}

// The zone must be a VeskoZoneController whose view is a VeskoZoneView. A zone or view of another
// type ends at the same error log as a missing zone, and the variable is not written.
void VeskoTutorialController::SetZoneReference(core::fsm::IFsm* fsm, const std::string& zoneId,
                                               std::string name) {
    const auto zone = std::dynamic_pointer_cast<rules::VeskoZoneController>(
        zonesSystem_ ? zonesSystem_->Find(zoneId) : nullptr);
    const auto* view = zone ? dynamic_cast<const rules::VeskoZoneView*>(zone->View().Get()) : nullptr;
    if (!view) {
        platform::Log::Error("#Tutorial# " + Id() + " finds no salon zone " + zoneId);
        return;
    }
    if (name.empty()) name = zoneId;
    // The zoom point is used only when the flag is set and the reference resolves; otherwise the
    // machine gets the view's own object.
    const auto* zoomPoint = view->hasZoomPoint ? view->zoomPoint.Get() : nullptr;
    SetSceneObjectReference(fsm, name, zoomPoint ? zoomPoint->gameObject() : view->gameObject());
}

// A UI system that is gone counts as no open menu and a missing dialog service as no visible
// dialog, so with neither present the answer is true.
bool VeskoTutorialController::IsOnMainMenu() const {
    const auto ui = uiSystem_.Lock();
    const bool noMenu = !ui || ui->menusStack().empty();
    return noMenu && !(dialogService_ && dialogService_->IsVisible());
}

void Upgrade_TutorialController::SetVariables(core::fsm::IFsm* fsm) {
    SetZoneReference(fsm, std::string(CHAIR_ID), std::string(CHAIR_FSM_ID));
    // The upgrades list widget belongs to the screens; its variable is set by the menu when it opens.
}

// Follows the first upgrade listed in the chair's static model. With nothing to upgrade (no zone,
// an empty list or no controller for that entry) the answer is true, so the tutorial does not wait
// for a level nobody can reach. Otherwise level 9 gives false and level 10 gives true.
bool Upgrade_TutorialController::ShouldBeCompleted() {
    const auto zone = std::dynamic_pointer_cast<rules::UpgradeableZoneController>(
        zonesSystem_ ? zonesSystem_->Find(std::string(CHAIR_ID)) : nullptr);
    if (!zone || !zone->Upgrades() || zone->StaticModel().upgrades.empty()) return true;
    const auto& upgrades = zone->Upgrades()->Upgrades();
    // Calling front() relies on the test for an empty list above, so that test must stay ahead of
    // this line.
    const auto found = upgrades.find(zone->StaticModel().upgrades.front());
    if (found == upgrades.end() || !found->second) return true;
    return found->second->Level() >= CHAIR_TARGET_LEVEL;
}

// One working employee is not enough; the second one completes the tutorial.
bool Gacha_TutorialController::ShouldBeCompleted() {
    return employeesSystem_ && employeesSystem_->TotalEmployeesWorking() > 1;
}

void Energy_TutorialController::SetVariables(core::fsm::IFsm* fsm) {
    SetZoneReference(fsm, std::string(CHAIR_ID), std::string(CHAIR_FSM_ID));
}

// Needs both an unfinished timed job and main chapter 3 played. Null entries are passed over, and
// a list holding only finished jobs gives false.
bool Energy_TutorialController::ShouldStart() {
    if (!timedJobsSystem_) return false;
    const auto& jobs = timedJobsSystem_->CurrentJobs();
    const bool running = std::ranges::any_of(jobs, [](const auto& job) { return job && !job->IsFinished(); });
    return running && IsMainChapterPlayed(3);
}

void Style_TutorialController::SetVariables(core::fsm::IFsm* fsm) {
    SetZoneReference(fsm, std::string(DOOR_ID), std::string(DOOR_FSM_ID));
}

namespace {

// The cost, start and completion methods below all look the style up here, so they judge the same
// one; each has to check for null.
std::shared_ptr<rules::StyleController> HairStyle(const std::shared_ptr<rules::IStylesSystem>& styles) {
    return styles ? styles->Find(rules::eStyleType::Hair, std::string(MiniGame_TutorialController::HAIR_KEY))
                  : nullptr;
}

}  // namespace

// Publishes the cost of the level after the current one: at level 2 the machine gets the price of
// level 3. If the style is not found, the money variable is not written.
void MiniGame_TutorialController::SetVariables(core::fsm::IFsm* fsm) {
    SetZoneReference(fsm, std::string(CHAIR_ID), std::string(CHAIR_FSM_ID));
    if (const auto style = HairStyle(stylesSystem_))
        // Nearest integer, ties to even.
        SetFsmInt(
            fsm, MONEY_FSM_ID,
            static_cast<int>(std::nearbyint(static_cast<double>(style->FormationCost(style->Level() + 1)))));
}

bool MiniGame_TutorialController::ShouldStart() {
    const auto style = HairStyle(stylesSystem_);
    return style && style->CanLevelBeUnlocked(style->Level() + 1);
}

bool MiniGame_TutorialController::ShouldBeCompleted() {
    const auto style = HairStyle(stylesSystem_);
    return style && style->IsUnlocked();
}

namespace {

// The side-story word of the first story employee: its character name up to the first underscore.
std::string SideStoryWord() {
    // The enum value comes from a number, so renumbering the enum would pick another character
    // here without a compile error.
    const auto character = static_cast<rules::eDialogCharacterType>(15);
    const std::string name(platform::NameOf(JsonEnumNames(character), character, ""));
    // For "ABC_DEF" this gives "ABC"; without an underscore find returns npos and substr keeps the
    // whole name.
    return name.substr(0, name.find('_'));
}

}  // namespace

bool SideStory_TutorialController::ShouldStart() {
    return IsStoryPlayed("SIDE_" + SideStoryWord() + "_CHAPTER_1");
}

// The first employee whose name key contains the word decides, and later matches are not looked
// at. Level 1 gives false, level 2 gives true.
bool SideStory_TutorialController::ShouldBeCompleted() {
    if (!employeesSystem_) return false;
    const std::string word = SideStoryWord();
    std::string employeeId;
    for (const auto& employee : employeesSystem_->Employees())
        if (employee && employee->NameKey().find(word) != std::string::npos) {
            employeeId = employee->id;
            break;
        }
    return employeesSystem_->GetEmployeeLevel(employeeId) > 1;
}

// Active marketing blocks the start because it is also what completes the tutorial; a missing
// service counts as inactive here.
bool Marketing_TutorialController::ShouldStart() {
    return IsMainChapterPlayed(4) && !(marketingService_ && marketingService_->IsActive());
}

bool Marketing_TutorialController::ShouldBeCompleted() {
    return marketingService_ && marketingService_->IsActive();
}

}  // namespace salon::game::tutorials
