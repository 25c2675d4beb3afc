/*
 * Fills the employee page of the staff menu from the tiles the menu reports as selected. Refresh
 * is the way in: it first switches between the assign and the character content, then stores the
 * selected staff tile, gathers its bonuses and runs the setters for images, texts and stats, which
 * read that stored tile and expect it to have a record. Story progress comes from the menu
 * controller, which is locked anew in each method that needs it. Empty Refs are skipped, and a
 * missing localization, employee, currency or bonus service gives a plain fallback value.
 */
#include "salon/ui/menus/staff/StaffInfoBoardWidget.h"

#include <algorithm>
#include <cctype>

#include "core/assets/IAssetProvider.h"
#include "core/formatting/IntExtensions.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/rules/currency/ICurrencyService.h"
#include "salon/rules/employees/EmployeeClientsAttendedSubController.h"
#include "salon/rules/employees/EmployeeController.h"
#include "salon/rules/employees/Primary/IEmployeesSystem.h"
#include "salon/rules/employees/bonus/EmployeesBonusService.h"
#include "salon/rules/people/VeskoPeopleStaticModel.h"
#include "salon/rules/stories/StoryController.h"
#include "salon/ui/framework/ShowSprite.h"
#include "salon/ui/menus/staff/EmployeeBonusLookup.h"
#include "salon/ui/menus/staff/StaffMenuController.h"

namespace salon::ui::menus::staff {

namespace {

constexpr const char* kUiSheet = "UI";
constexpr const char* kCharactersSheet = "CHARACTERS";
constexpr const char* kCommonSheet = "COMMON";
constexpr const char* kLevelFormat = "CM_LEVEL_FORMAT_SHORT";

// An empty Ref is skipped, so a layout may leave out an object without the callers having to
// check.
void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (const auto live = object.Get()) live->SetActive(active);
}

void SetText(const platform::Ref<platform::ui::Text>& label, const std::string& text) {
    if (const auto live = label.Get()) live->text = text;
}

std::string Lower(std::string text) {
    // std::tolower is defined only for values that fit unsigned char (and EOF), hence the lambda's
    // parameter type. The change goes byte by byte and does not treat multi-byte characters as
    // units.
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

// Copies the layout Refs only. services_, employeeSelected_ and employeeBonuses_ start out empty
// in the clone, so it needs its own injection and a Refresh before it shows an employee. A new Ref
// field has to be added here as well as in Describe, or clones get an empty one.
StaffInfoBoardWidget::StaffInfoBoardWidget(const StaffInfoBoardWidget& other)
    : Cloneable(other),
      characterImageBase(other.characterImageBase),
      characterImageFace(other.characterImageFace),
      characterName(other.characterName),
      characterLevel(other.characterLevel),
      characterPlot(other.characterPlot),
      nextChapterStatusLabel(other.nextChapterStatusLabel),
      nextChapterStatusMaxLabel(other.nextChapterStatusMaxLabel),
      regularStatLabel(other.regularStatLabel),
      regularStatValue(other.regularStatValue),
      extraStatLabel(other.extraStatLabel),
      extraStatValue(other.extraStatValue),
      levelingGroup(other.levelingGroup),
      maxLevelGroup(other.maxLevelGroup),
      storyArcFinishedLabel(other.storyArcFinishedLabel),
      nextChapter(other.nextChapter),
      nextChapterMax(other.nextChapterMax),
      contentCharacterSelected(other.contentCharacterSelected),
      contentAssignCharacter(other.contentAssignCharacter),
      heartsDisplayerWidget(other.heartsDisplayerWidget) {}

void StaffInfoBoardWidget::Inject(platform::DiContainer& container) {
    // The designated initializers must keep the declaration order of Services. Localization,
    // employees, currency, bonuses and game data may be null afterwards, as the methods below test
    // them before use.
    InjectServices({.assets = container.TryResolve<core::assets::IAssetProvider>(),
                    .employees = container.TryResolve<rules::IEmployeesSystem>(),
                    .currency = container.TryResolve<rules::ICurrencyService>(),
                    .bonuses = container.TryResolve<rules::EmployeesBonusService>(),
                    .gameData = container.TryResolve<game::VeskoGameStaticModel>(),
                    .localization = container.TryResolve<platform::Localization>(),
                    .controller = container.TryResolve<StaffMenuController>()});
}

// The board drives the lifecycle of its hearts widget, so this stays paired with DisposeInternal.
void StaffInfoBoardWidget::InitializeInternal() {
    if (const auto hearts = heartsDisplayerWidget.Get()) hearts->Initialize();
}

void StaffInfoBoardWidget::DisposeInternal() {
    if (const auto hearts = heartsDisplayerWidget.Get()) hearts->Dispose();
}

// Without localization the key itself is returned, so a label shows the raw key and does not stay
// blank.
std::string StaffInfoBoardWidget::Text(std::string_view key, std::string_view sheet) const {
    return services_.localization ? services_.localization->Get(key, sheet) : std::string(key);
}

void StaffInfoBoardWidget::Refresh() {
    // Runs ahead of the early return below, so the assign content can appear while no staff tile
    // is selected.
    SetContext();
    const auto controller = services_.controller.lock();
    const auto menu = controller ? controller->menu.Get() : nullptr;
    const auto selected = menu ? menu->SelectedEmployeeAtStaffPanel() : nullptr;
    employeeSelected_ =
        selected ? platform::RefTo<StaffTileWidget>(*selected) : platform::Ref<StaffTileWidget>();
    // The guard for the rest of the method: the setters dereference employeeSelected_ and its
    // record without checking. On this path the texts, images and bonuses of the previous employee
    // stay as they were.
    if (!selected || !selected->EmployeeStaticModel) return;
    // Has to come before SetStatsInfo, which looks its bonuses up in the list collected here.
    CollectBonuses();
    // Hands the hearts widget the new employee's id before IsMaxLevel is asked further down.
    if (const auto hearts = heartsDisplayerWidget.Get()) hearts->Refresh(selected->EmployeeStaticModel->id);
    SetPortraitImage();
    SetName();
    SetLevel();
    SetPlot();
    SetChapterInfo();
    SetStatsInfo();
    const auto hearts = heartsDisplayerWidget.Get();
    // Without a hearts widget the employee counts as below the maximum, so the leveling objects
    // are shown.
    const bool maxLevel = hearts && hearts->IsMaxLevel();
    SetActive(levelingGroup, !maxLevel);
    SetActive(nextChapter, !maxLevel);
    SetActive(maxLevelGroup, maxLevel);
    // Exactly one of the next two objects is active, whatever the hearts level is.
    const bool hasNext = controller && controller->GetNextStoryToPlay();
    SetActive(nextChapterMax, hasNext);
    SetActive(storyArcFinishedLabel, !hasNext);
}

void StaffInfoBoardWidget::SetContext() {
    const auto controller = services_.controller.lock();
    const auto menu = controller ? controller->menu.Get() : nullptr;
    const auto chair = menu ? menu->SelectedEmployeeAtWorkingPanel() : nullptr;
    // Only a selected chair in the Empty state asks for an assignment. With no chair, no menu or
    // no controller, the character content is shown.
    const bool assigning = chair && chair->TileState() == StaffTileWidget::eStaffTileState::Empty;
    SetActive(contentAssignCharacter, assigning);
    SetActive(contentCharacterSelected, !assigning);
}

void StaffInfoBoardWidget::CollectBonuses() {
    // Cleared before the checks, so missing game data leaves an empty list and not the bonuses of
    // the previous employee.
    employeeBonuses_.clear();
    const auto* selected = employeeSelected_.Get();
    if (!services_.gameData || !selected) return;
    employeeBonuses_ = EmployeeBonusLookup::Collect(*services_.gameData, selected->EmployeeStaticModel->id,
                                                    selected->IsMainChacracter());
}

void StaffInfoBoardWidget::SetPortraitImage() {
    const auto& record = *employeeSelected_->EmployeeStaticModel;
    if (employeeSelected_->IsUnlocked()) {
        // Unlocked employees have two layers named after the lowercased localization key:
        // "Stylist" gives "stylist_base" and "stylist_happy".
        const std::string key = Lower(record.localizationKey);
        framework::ShowSprite(services_.assets.get(), characterImageBase.Get(), key + BASE_SUFFIX);
        framework::ShowSprite(services_.assets.get(), characterImageFace.Get(), key + FACE_SUFFIX);
        return;
    }
    // A locked employee gets the same silhouette sprite on both images, so no face of an earlier
    // employee remains on top. It is built from iconName, whose case is kept.
    const std::string silhouette = record.iconName + SILHOUETTE_SUFFIX;
    framework::ShowSprite(services_.assets.get(), characterImageBase.Get(), silhouette);
    framework::ShowSprite(services_.assets.get(), characterImageFace.Get(), silhouette);
}

void StaffInfoBoardWidget::SetName() {
    const auto& record = *employeeSelected_->EmployeeStaticModel;
    SetText(characterName, Text(employeeSelected_->IsUnlocked() ? record.NameKey() : UNKNOWN_CHARACTER_NAME,
                                kCharactersSheet));
}

void StaffInfoBoardWidget::SetLevel() {
    // The main character has no level text. The label is emptied, not skipped, because it may
    // still hold the level of the employee shown before.
    if (employeeSelected_->IsMainChacracter()) {
        SetText(characterLevel, "");
        return;
    }
    const int level = services_.employees
                          ? services_.employees->GetEmployeeLevel(employeeSelected_->EmployeeStaticModel->id)
                          : 0;
    SetText(characterLevel, services_.localization ? services_.localization->FormatWith(
                                                         kLevelFormat, kCommonSheet, std::to_string(level))
                                                   : std::to_string(level));
}

void StaffInfoBoardWidget::SetPlot() {
    const auto& record = *employeeSelected_->EmployeeStaticModel;
    SetText(characterPlot, Text(employeeSelected_->IsUnlocked() ? record.DescKey() : UNKNOWN_CHARACTER_DESC,
                                kCharactersSheet));
}

// Picks one status text by the first condition that holds: no story left, hearts missing, resource
// missing, chapter available. With level 3 and levelNeeded 5 the text reports 2 missing hearts,
// even if the resource is short too. Once the level suffices, 25 clients attended out of 40 needed
// reports 15.
void StaffInfoBoardWidget::SetChapterInfo() {
    const auto controller = services_.controller.lock();
    const auto next = controller ? controller->GetNextStoryToPlay() : nullptr;
    const std::string& id = employeeSelected_->EmployeeStaticModel->id;
    const bool mainCharacter = employeeSelected_->IsMainChacracter();
    const int level = services_.employees ? services_.employees->GetEmployeeLevel(id) : 0;
    const int levelNeeded = next ? next->StaticModel().levelNeeded : 0;
    const int resourceNeeded = next ? next->StaticModel().resourceNeeded : 0;
    int have = 0;
    if (mainCharacter) {
        // The main character is measured by reputation, other employees by the clients they have
        // attended. An employee without a controller or client counter counts as 0.
        have = services_.currency ? services_.currency->ReputationAmount() : 0;
    } else if (const auto employee = employeeSelected_->EmployeeController()) {
        have = employee->ClientsAttended() ? employee->ClientsAttended()->TotalClientsAttended() : 0;
    }
    const auto number = [this](int value) {
        return services_.localization
                   ? core::IntExtensions::ToDotSeparated(*services_.localization, value, "N0")
                   : std::to_string(value);
    };
    // Without localization the raw key is shown and the number is dropped.
    const auto format = [this](const char* key, const std::string& value) {
        return services_.localization ? services_.localization->FormatWith(key, kUiSheet, value)
                                      : std::string(key);
    };
    std::string text;
    if (!next)
        text = Text(NO_AVAILABLE_CHAPTER_KEY, kUiSheet);
    else if (levelNeeded - level >= 1)
        text = format(MISSING_HEARTS_KEY, number(levelNeeded - level));
    else if (have < resourceNeeded)
        text = mainCharacter ? format(REPUTATION_NEEDED, number(resourceNeeded))
                             : format(CLIENTS_NEEDED, number(resourceNeeded - have));
    else
        text = Text(AVAILABLE_CHAPTER_KEY, kUiSheet);
    // Both labels get the same text, so it is right whichever of their groups is active.
    SetText(nextChapterStatusLabel, text);
    SetText(nextChapterStatusMaxLabel, text);
}

void StaffInfoBoardWidget::SetStatsInfo() {
    const auto controller = services_.controller.lock();
    // True as well when the employee has no stories at all or the controller is gone, since there
    // is no next story in those cases either.
    const bool arcFinished = !(controller && controller->GetNextStoryToPlay());
    const bool mainCharacter = employeeSelected_->IsMainChacracter();
    SetStatValues(regularStatLabel, regularStatValue, GetBasicBonus(0));
    // The second row is permanent for the main character and holds the second basic bonus. For
    // others it appears once the story arc is finished and holds the first storyMaxedBonuses
    // entry.
    const bool extraShown = mainCharacter || arcFinished;
    for (const auto& label : {extraStatLabel, extraStatValue})
        if (const auto live = label.Get()) live->gameObject()->SetActive(extraShown);
    // A hidden row is not filled. It keeps its old text, which is replaced before the row is shown
    // again.
    if (extraShown)
        SetStatValues(extraStatLabel, extraStatValue, mainCharacter ? GetBasicBonus(1) : GetExtraBonus(0));
}

std::shared_ptr<const rules::VeskoBonusStaticModel> StaffInfoBoardWidget::GetBasicBonus(int index) const {
    return EmployeeBonusLookup::Find(employeeBonuses_, employeeSelected_->EmployeeStaticModel->basicBonuses,
                                     index);
}

std::shared_ptr<const rules::VeskoBonusStaticModel> StaffInfoBoardWidget::GetExtraBonus(int index) const {
    return EmployeeBonusLookup::Find(employeeBonuses_,
                                     employeeSelected_->EmployeeStaticModel->storyMaxedBonuses, index);
}

void StaffInfoBoardWidget::SetStatValues(
    const platform::Ref<platform::ui::Text>& label, const platform::Ref<platform::ui::Text>& value,
    const std::shared_ptr<const rules::VeskoBonusStaticModel>& bonus) const {
    const std::string& employeeId = employeeSelected_->EmployeeStaticModel->id;
    // The callback borrows this and the id inside the selected record, so it is meant for use
    // during the call. Without a bonus service the percentage is 0.
    EmployeeBonusLookup::SetRow(
        label.Get(), value.Get(), bonus,
        [this, &employeeId](const rules::VeskoBonusStaticModel& record) {
            return services_.bonuses ? services_.bonuses->CalculateBonusPercentage(record, employeeId) : 0.0f;
        },
        services_.localization.get());
}

}  // namespace salon::ui::menus::staff
