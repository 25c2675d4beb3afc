/*
 * Draws one tile from the employees' current data and routes its tap. Initialize gives the tile
 * its record and panel; Refresh then works out the tile's state, which picks the visible character
 * object, the portrait and the controller method a later tap reaches. That state is stored and
 * changes only in Refresh, while work status is looked up again whenever it is asked for. A tile
 * also reads the selected chair through the controller's menu, including the chair's stored state,
 * so a chair must be refreshed before the staff tiles that depend on it.
 */
#include "salon/ui/menus/staff/StaffTileWidget.h"

#include <cstdio>

#include "core/assets/IAssetProvider.h"
#include "platform/di/DiContainer.h"
#include "salon/rules/employees/EmployeeController.h"
#include "salon/rules/employees/EmployeeModel.h"
#include "salon/rules/employees/Primary/IEmployeesSystem.h"
#include "salon/rules/employees/Secondary/IEmployeesPorts.h"
#include "salon/rules/people/VeskoPeopleStaticModel.h"
#include "salon/ui/framework/ShowSprite.h"
#include "salon/ui/menus/staff/StaffMenuController.h"

namespace salon::ui::menus::staff {

namespace {

void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (const auto live = object.Get()) live->SetActive(active);
}

// The object's place among its parent's children.
std::size_t SiblingIndex(const platform::GameObject& object) {
    const auto parent = object.parent();
    // The result 0 means the first child, but also an object with no parent or one not found among
    // its parent's children.
    if (!parent) return 0;
    const auto children = parent->children();
    for (std::size_t i = 0; i < children.size(); ++i)
        if (children[i].Get() == &object) return i;
    return 0;
}

}  // namespace

// A copy takes the scene references and the two colours. The record, panel flag, selection,
// services, click subscription and state start at their defaults, so a copy must be injected,
// initialised and refreshed before it shows an employee or reacts to taps.
StaffTileWidget::StaffTileWidget(const StaffTileWidget& other)
    : Cloneable(other),
      staffTileButton(other.staffTileButton),
      emptyCharacter(other.emptyCharacter),
      outlineEmptyTile(other.outlineEmptyTile),
      unlockedCharacter(other.unlockedCharacter),
      outlineUnlockedTile(other.outlineUnlockedTile),
      lockedCharacter(other.lockedCharacter),
      atWorkSign(other.atWorkSign),
      exchangeSign(other.exchangeSign),
      notInteractableSign(other.notInteractableSign),
      veil(other.veil),
      unlockedCharacterImage(other.unlockedCharacterImage),
      lockedCharacterImage(other.lockedCharacterImage),
      unlockedCharacterBackgroundImage(other.unlockedCharacterBackgroundImage),
      selectedColor(other.selectedColor),
      unselectedColor(other.unselectedColor) {}

void StaffTileWidget::Inject(platform::DiContainer& container) {
    // The employees system and the activation service may be null afterwards: an employee other
    // than the main character then counts as locked, and nobody counts as at work or waiting to
    // come in.
    InjectServices(container.TryResolve<StaffMenuController>(),
                   container.TryResolve<rules::IEmployeesSystem>(),
                   container.TryResolve<rules::Secondary::IEmployeesActivationService>(),
                   container.TryResolve<core::assets::IAssetProvider>());
}

void StaffTileWidget::InjectServices(
    std::weak_ptr<StaffMenuController> controller, std::shared_ptr<rules::IEmployeesSystem> employees,
    std::shared_ptr<rules::Secondary::IEmployeesActivationService> activation,
    std::shared_ptr<core::assets::IAssetProvider> assets) {
    controller_ = std::move(controller);
    employees_ = std::move(employees);
    activation_ = std::move(activation);
    assets_ = std::move(assets);
}

void StaffTileWidget::Initialize(std::shared_ptr<const rules::VeskoPeopleStaticModel> employeeStaticModel,
                                 bool isTileFromAtWorkPanel) {
    EmployeeStaticModel = std::move(employeeStaticModel);
    IsTileFromWorkingPanel = isTileFromAtWorkPanel;
    if (const auto object = gameObject()) {
        char number[24];
        // The index is padded to two digits: the third child of the at-work panel has index 2 and
        // is named StaffTileWidget02Working, and the same place in the staff panel gives
        // StaffTileWidget02.
        std::snprintf(number, sizeof number, "%02zu", SiblingIndex(*object.Get()));
        object->SetName(std::string(NAME) + number + (isTileFromAtWorkPanel ? "Working" : ""));
    }
    BaseWidget::Initialize();
}

void StaffTileWidget::InitializeInternal() {
    const auto button = staffTileButton.Get();
    if (!button) return;
    button->Initialize();
    // A tile initialised again by a rebuild hooks its button once.
    click_ = button->onClick.AddListener([self = platform::RefTo<StaffTileWidget>(*this)] {
        if (const auto tile = self.Get()) tile->OnTileButtonClicked();
    });
}

void StaffTileWidget::DisposeInternal() {
    click_.Unsubscribe();
    if (const auto button = staffTileButton.Get()) button->Dispose();
}

void StaffTileWidget::OnTileButtonClicked() {
    // The locked pointer keeps the controller alive for the whole call, even if the handler makes
    // its other owners let go.
    const auto controller = controller_.lock();
    if (!controller) return;
    switch (tileState_) {
        case eStaffTileState::Empty:
            controller->OnEmptySlotClicked(*this);
            break;
        case eStaffTileState::Locked:
            controller->OnLockedSlotClicked(*this);
            break;
        case eStaffTileState::Unlocked:
            controller->OnUnlockedSlotClicked(*this);
            break;
        // None lasts until the first Refresh, so a tap before that is ignored.
        case eStaffTileState::None:
            break;
    }
}

bool StaffTileWidget::IsMainChacracter() const {
    return EmployeeStaticModel && EmployeeStaticModel->id == kMainCharacterId;
}

bool StaffTileWidget::IsUnlocked() const {
    if (!EmployeeStaticModel) return false;
    // The main character counts as unlocked without a level being asked for; anyone else needs a
    // level above 0.
    return IsMainChacracter() || (employees_ && employees_->GetEmployeeLevel(EmployeeStaticModel->id) > 0);
}

std::shared_ptr<rules::EmployeeController> StaffTileWidget::EmployeeController() const {
    if (!EmployeeStaticModel || !employees_) return nullptr;
    const std::string& id = EmployeeStaticModel->id;
    return employees_->FindFirst(
        [&id](const rules::EmployeeController& employee) { return employee.TemplateId() == id; });
}

bool StaffTileWidget::IsAtWork() const {
    const auto employee = EmployeeController();
    if (!employee || !employees_) return false;
    const auto& byArea = employees_->WorkingEmployeesByArea();
    const auto area = byArea.find(employee->EmployeeModel().WorkArea);
    if (area == byArea.end()) return false;
    // The match is by controller identity, not by id, and looks only in the list of the area the
    // employee's own model names. An employee missing from that list is not at work, even though
    // the system still finds its controller.
    for (const auto& working : area->second)
        if (working == employee) return true;
    return false;
}

bool StaffTileWidget::IsGoingToExchange() const {
    if (!EmployeeStaticModel) return false;
    // Those waiting to come in are looked up by record id first, since this needs no controller;
    // the leaving check below needs one that is still listed at work.
    if (activation_ && activation_->EmployeesToSpawn().contains(EmployeeStaticModel->id)) return true;
    const auto employee = EmployeeController();
    return employee && IsAtWork() && employee->EmployeeModel().ExitingShop;
}

const StaffTileWidget* StaffTileWidget::SelectedChair() const {
    const auto controller = controller_.lock();
    const auto menu = controller ? controller->menu.Get() : nullptr;
    // Null when the controller or its menu is gone or no chair is selected. The raw pointer is
    // meant for immediate use, as the tile belongs to the menu.
    return menu ? menu->SelectedEmployeeAtWorkingPanel() : nullptr;
}

bool StaffTileWidget::IsEmployeeSelectedInWorkingPanel() const {
    if (IsTileFromWorkingPanel) return false;
    const StaffTileWidget* chair = SelectedChair();
    return chair && chair->EmployeeStaticModel && EmployeeStaticModel &&
           chair->EmployeeStaticModel->id == EmployeeStaticModel->id;
}

std::string StaffTileWidget::PortraitIconSprite() const {
    return EmployeeStaticModel ? EmployeeStaticModel->iconName : std::string();
}

bool StaffTileWidget::Interactable() const {
    const auto button = staffTileButton.Get();
    return button && button->Interactable();
}

bool StaffTileWidget::IsEmployeeAtWorkInShownArea() const {
    const auto controller = controller_.lock();
    const auto menu = controller ? controller->menu.Get() : nullptr;
    const auto atWork = menu ? menu->staffAtWorkDisplayerWidget.Get() : nullptr;
    const auto employee = EmployeeController();
    // Being at work elsewhere is not enough: an employee working in area 2 gives false while the
    // panel shows area 1.
    return atWork && employee && IsAtWork() && employee->EmployeeModel().WorkArea == atWork->WorkArea();
}

void StaffTileWidget::Refresh() {
    // The state comes first because the portrait and the tap handler depend on it, and because a
    // selected chair reads its own state in the interactable check. An empty chair skips the
    // portrait step, so its images and background colour stay as they were.
    CheckTileState();
    CheckTileInteractable();
    if (tileState_ != eStaffTileState::Empty) SetCharacterImage();
    SetOutline();
    SetActive(atWorkSign, !IsTileFromWorkingPanel && IsAtWork());
    SetActive(exchangeSign, IsGoingToExchange());
}

void StaffTileWidget::CheckTileState() {
    // Emptiness is decided before the lock, so a chair whose employee has stopped working turns
    // Empty even if its record is still set. Staff tiles never become Empty.
    if (IsTileFromWorkingPanel && !IsAtWork())
        tileState_ = eStaffTileState::Empty;
    else
        tileState_ = IsUnlocked() ? eStaffTileState::Unlocked : eStaffTileState::Locked;
    SetActive(emptyCharacter, tileState_ == eStaffTileState::Empty);
    SetActive(lockedCharacter, tileState_ == eStaffTileState::Locked);
    SetActive(unlockedCharacter, tileState_ == eStaffTileState::Unlocked);
}

void StaffTileWidget::CheckTileInteractable() {
    const StaffTileWidget* chair = SelectedChair();
    bool interactable = true;
    if (IsMainChacracter()) {
        // The main character can be tapped only in the staff panel and only while no chair is
        // selected, so it can't be picked as the employee for a chair.
        interactable = !IsTileFromWorkingPanel && !chair;
    } else {
        const bool exchanging = IsGoingToExchange();
        const bool emptyChairSelected = chair && chair->TileState() == eStaffTileState::Empty;
        // Someone coming or leaving blocks their own chair, and blocks their staff tile once a
        // chair is selected. With an empty chair selected, a staff tile is also blocked if its
        // employee already works in the shown area, as the move would just empty another chair
        // there. With an occupied chair selected, that same employee stays available, which leaves
        // a swap possible.
        if ((exchanging && IsTileFromWorkingPanel) || (exchanging && chair) ||
            (emptyChairSelected && !IsTileFromWorkingPanel && IsEmployeeAtWorkInShownArea()))
            interactable = false;
    }
    if (const auto button = staffTileButton.Get()) button->SetInteractable(interactable);
    SetActive(veil, !interactable);
    SetActive(notInteractableSign, !interactable);
}

void StaffTileWidget::SetCharacterImage() {
    const std::string icon = PortraitIconSprite();
    if (tileState_ == eStaffTileState::Unlocked) {
        // A selected staff tile shows the _selected sprite, except when its employee already sits
        // in the selected chair; that case keeps the normal portrait and is marked by the outline
        // instead. Locked tiles use the _selected sprite whether selected or not.
        const bool silhouette = IsSelected && !IsTileFromWorkingPanel && !IsEmployeeSelectedInWorkingPanel();
        framework::ShowSprite(assets_.get(), unlockedCharacterImage.Get(),
                              silhouette ? icon + SELECTED_SUFFIX : icon);
    } else if (tileState_ == eStaffTileState::Locked) {
        framework::ShowSprite(assets_.get(), lockedCharacterImage.Get(), icon + SELECTED_SUFFIX);
    }
    if (const auto background = unlockedCharacterBackgroundImage.Get())
        background->color = IsSelected ? selectedColor : unselectedColor;
}

void StaffTileWidget::SetOutline() {
    // Selecting a chair outlines both the chair and the staff tile of the employee sitting in it.
    // A staff tile selected on its own gets no outline, just the sprite and background change.
    const bool outlined = (IsSelected && IsTileFromWorkingPanel) || IsEmployeeSelectedInWorkingPanel();
    SetActive(outlineUnlockedTile, outlined);
    SetActive(outlineEmptyTile, outlined);
}

}  // namespace salon::ui::menus::staff
