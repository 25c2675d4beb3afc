/*
 * Drives the city screen by turning button clicks into calls on the building system and its
 * answers into label text. The list pulls its rows from the system's buildings, and a clicked row
 * hands its building back as the selection that the operations work on. Most operations follow one
 * path: require a selection, call the system, show the code, then refresh what a success may have
 * changed. Update runs beside this, finishing due constructions and redrawing the timers.
 */
#include "framework_extras/template_ui/CityBuildingMenu.h"

#include <string>
#include <vector>

#include "data/account/UserController.h"
#include "data/errors/ErrorCodes.h"
#include "data/gamedata/IGameStaticModel.h"
#include "framework_extras/systems/BuildingSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/objects/GameObject.h"

namespace framework_extras::template_ui {

using data::errors::ErrorCodes;

namespace {
constexpr const char* kNoSelectionError = "ERROR: NO BUILDING SELECTED";
// Also shown when there is no building system to create with.
constexpr const char* kNoTemplateError = "ERROR: NO TEMPLATE SELECTED";
}  // namespace

// Any of these may come back empty, so the rest of the menu tests each one before using it.
void CityBuildingMenu::Inject(platform::DiContainer& container) {
    buildingSystem_ = container.TryResolve<systems::BuildingSystem>();
    gameData_ = container.TryResolve<data::gamedata::IGameStaticModel>();
    userController_ = container.TryResolve<data::account::UserController>();
}

void CityBuildingMenu::Awake() {
    const auto self = platform::RefTo<CityBuildingMenu>(*this);
    // The bind helper captures self by reference because it is used only inside Awake. The click
    // handler outlives Awake, so it takes its own copy and checks that the menu still exists
    // before calling the member function.
    const auto bind = [this, &self](const platform::Ref<platform::ui::Button>& button,
                                    void (CityBuildingMenu::*handler)()) {
        // A button that is not assigned is skipped, and the others still work.
        if (const auto target = button.Get()) {
            clicks_.emplace_back(target->onClick.AddListener([self, handler] {
                if (const auto menu = self.Get()) (menu->*handler)();
            }));
        }
    };
    bind(createButton_, &CityBuildingMenu::OnCreateButtonClick);
    bind(createInstantlyButton_, &CityBuildingMenu::OnCreateInstantlyButtonClick);
    bind(buildButton_, &CityBuildingMenu::OnBuildButtonClick);
    bind(buildInstantlyButton_, &CityBuildingMenu::OnBuildInstantlyButtonClick);
    bind(cancelButton_, &CityBuildingMenu::OnCancelButtonClick);
    bind(finishBuildInstantlyButton_, &CityBuildingMenu::OnFinishBuildInstantlyButtonClick);
    bind(collectResourcesButton_, &CityBuildingMenu::OnCollectResourcesButtonClick);
    bind(boostProductionButton_, &CityBuildingMenu::OnBoostProductionButtonClick);
}

void CityBuildingMenu::OnDestroy() { clicks_.clear(); }

// The order matters: the list gets its data source, and the system is initialized, before
// ReloadList asks for the row count and the cells.
void CityBuildingMenu::InitializeInternal() {
    if (const auto list = buildingsList_.Get())
        list->SetDataSource(platform::RefTo<platform::Component>(*this));
    // A selection from an earlier showing is dropped, in step with the stats label set below.
    selected_.reset();
    if (buildingSystem_) buildingSystem_->Init();
    InitializeTemplateIdsDropdown();
    ReloadList();
    SetText(timeLeftLabel_, "");
    SetText(resultLabel_, "");
    SetText(statsLabel_, std::string(kNoBuildingSelected));
    RefreshResources();
}

void CityBuildingMenu::InitializeTemplateIdsDropdown() {
    const auto dropdown = templateIdsDropdown_.Get();
    if (!dropdown) return;
    // Clearing first keeps a repeated initialization from listing the template ids twice.
    dropdown->ClearOptions();
    std::vector<std::string> ids;
    if (gameData_) {
        for (const auto& id : gameData_->Buildings()) ids.push_back(id);
    }
    dropdown->AddOptions(ids);
}

void CityBuildingMenu::ReloadList() {
    if (const auto list = buildingsList_.Get()) list->ReloadData(0);
}

void CityBuildingMenu::SetText(const platform::Ref<platform::ui::Text>& label, const std::string& text) {
    if (const auto target = label.Get()) target->text = text;
}

// Without a building system the list is simply empty.
int CityBuildingMenu::GetNumberOfCells(platform::ui::ListView&) {
    return buildingSystem_ ? static_cast<int>(buildingSystem_->buildings.size()) : 0;
}

float CityBuildingMenu::GetCellViewSize(platform::ui::ListView&, int) { return kCellSize; }

platform::Ref<platform::Component> CityBuildingMenu::GetCellView(platform::ui::ListView& list, int dataIndex,
                                                                 int) {
    const auto blueprint = buildingsCellViewBlueprint.Get();
    // An index outside the current buildings gives an empty reference: with three buildings, 0 to
    // 2 are served, while -1 and 3 are not.
    if (!blueprint || !buildingSystem_ || dataIndex < 0 ||
        dataIndex >= static_cast<int>(buildingSystem_->buildings.size()))
        return {};
    const auto cell = list.GetCellView(*blueprint).Get();
    if (!cell) return {};
    if (const auto object = cell->gameObject().Get()) object->SetName("Cell " + std::to_string(dataIndex));
    cell->SetData(buildingSystem_->buildings[dataIndex]);
    const auto self = platform::RefTo<CityBuildingMenu>(*this);
    // Set on every fetch, because a row whose object was disabled has forgotten its callback.
    cell->SetCallback([self](const std::shared_ptr<Building>& building) {
        if (const auto menu = self.Get()) menu->SetSelectedBuilding(building);
    });
    return platform::RefTo<platform::Component>(*cell);
}

void CityBuildingMenu::SetSelectedBuilding(const std::shared_ptr<Building>& building) {
    selected_ = building;
    RefreshStats();
}

void CityBuildingMenu::RefreshStats() {
    if (!selected_) {
        SetText(statsLabel_, std::string(kNoBuildingSelected));
        return;
    }
    SetText(statsLabel_, selected_->Id() + ", template: " + selected_->TemplateId() +
                             ", level: " + std::to_string(selected_->Level()));
}

// BuildingsNone is the success code; any other code is shown as its number, so a failing code of 7
// reads "ERROR: 7".
void CityBuildingMenu::RefreshResultLabel(int code) {
    SetText(resultLabel_,
            code == ErrorCodes::BuildingsNone ? std::string("SUCCESS") : "ERROR: " + std::to_string(code));
}

// Joins the static data's resource ids with the account's amounts, so ids a and b holding 5 and 0
// read "a: 5, b: 0".
void CityBuildingMenu::RefreshResources() {
    std::string text;
    if (gameData_) {
        for (const auto& id : gameData_->Resources()) {
            if (!text.empty()) text += ", ";
            // Without a user controller the ids are still listed, each with 0.
            const int amount = userController_ ? userController_->GetResourceAmount(id) : 0;
            text += id + ": " + std::to_string(amount);
        }
    }
    SetText(resourcesLabel_, text);
}

// Shared by both create buttons. The template is the dropdown's current text, and the system
// supplies the id under which the building is created.
void CityBuildingMenu::Create(bool instantly) {
    const auto dropdown = templateIdsDropdown_.Get();
    const std::string templateId = dropdown ? dropdown->currentText() : std::string();
    if (templateId.empty() || !buildingSystem_) {
        SetText(resultLabel_, kNoTemplateError);
        return;
    }
    const std::string id = buildingSystem_->GetNewBuildingId(templateId);
    const int code = instantly ? buildingSystem_->CreateInstantly(id, templateId, true)
                               : buildingSystem_->Create(id, templateId, true);
    RefreshResultLabel(code);
    // On failure the list and resources keep their text, and the result label alone tells what
    // happened.
    if (code != ErrorCodes::BuildingsNone) return;
    RefreshResources();
    ReloadList();
}

void CityBuildingMenu::OnCreateButtonClick() { Create(false); }
void CityBuildingMenu::OnCreateInstantlyButtonClick() { Create(true); }

// A non-null result also guarantees a building system, which is why the handlers call it without a
// further check.
std::shared_ptr<CityBuildingMenu::Building> CityBuildingMenu::RequireSelection() {
    if (!selected_ || !buildingSystem_) {
        SetText(resultLabel_, kNoSelectionError);
        return nullptr;
    }
    return selected_;
}

void CityBuildingMenu::OnBuildButtonClick() {
    const auto building = RequireSelection();
    if (!building) return;
    const int code = buildingSystem_->Build(building->Id(), building->Level(), true);
    RefreshResultLabel(code);
    if (code != ErrorCodes::BuildingsNone) return;
    RefreshResources();
    // The list needs no reload, since a row shows only the building's id and that does not change
    // here.
    RefreshStats();
}

void CityBuildingMenu::OnBuildInstantlyButtonClick() {
    const auto building = RequireSelection();
    if (!building) return;
    const int code = buildingSystem_->BuildInstantly(building->Id(), building->Level(), true);
    RefreshResultLabel(code);
    if (code != ErrorCodes::BuildingsNone) return;
    RefreshResources();
    RefreshStats();
}

void CityBuildingMenu::OnCancelButtonClick() {
    const auto building = RequireSelection();
    if (!building) return;
    const int code = buildingSystem_->CancelBuild(building->Id());
    RefreshResultLabel(code);
    if (code != ErrorCodes::BuildingsNone) return;
    // A level below 0 marks a building whose first construction never finished. The local pointer
    // keeps it alive after the selection is reset, and RefreshStats then shows that nothing is
    // selected.
    if (building->Level() < 0) {
        // A creation was cancelled: the building is gone.
        selected_.reset();
        ReloadList();
    }
    RefreshResources();
    RefreshStats();
}

void CityBuildingMenu::OnFinishBuildInstantlyButtonClick() {
    const auto building = RequireSelection();
    if (!building) return;
    const int code = buildingSystem_->FinishBuildInstantly(building->Id(), true);
    RefreshResultLabel(code);
    if (code == ErrorCodes::BuildingsNone) RefreshResources();
}

void CityBuildingMenu::OnCollectResourcesButtonClick() {
    const auto building = RequireSelection();
    if (!building) return;
    // This call returns an amount instead of an error code, so the label is written here and not
    // through RefreshResultLabel; an amount of 0 is reported the same way.
    const int amount = buildingSystem_->CollectResources(building->Id());
    // The template's checked per-level read: a level outside its entries (-1 while created) is clamped.
    SetText(resultLabel_, "SUCCESS, resources collected: " + std::to_string(amount) +
                              ", resource id: " + building->GetResourceProduced(building->Level()));
    RefreshResources();
}

void CityBuildingMenu::OnBoostProductionButtonClick() {
    const auto building = RequireSelection();
    if (!building) return;
    const int code = buildingSystem_->BoostProduction(building->Id());
    RefreshResultLabel(code);
    if (code == ErrorCodes::BuildingsNone) RefreshResources();
}

// Called from Update for any due building, selected or not, so the result label can change without
// a click. The stats are redrawn only when the finished building is the selected one.
void CityBuildingMenu::FinishBuild(const std::shared_ptr<Building>& building) {
    if (!building || !buildingSystem_) return;
    const int code = buildingSystem_->FinishBuild(building->Id(), true);
    RefreshResultLabel(code);
    if (building == selected_) RefreshStats();
}

void CityBuildingMenu::Update() {
    if (buildingSystem_) {
        buildingSystem_->UpdateTime();
        // The list may change while it is walked (a finished build), so its length is read every time.
        for (std::size_t i = 0; i < buildingSystem_->buildings.size(); ++i) {
            // This is a copy of the shared pointer, so the building stays alive even if finishing
            // it changes the list.
            const auto building = buildingSystem_->buildings[i];
            if (!building) continue;
            // Both conditions share one test, so a building still under construction but not yet
            // due falls through to the boost check. One that is finished here gets no boost update
            // until the next frame.
            if (building->IsBuilding() && buildingSystem_->CheckBuildCompletion(building->Id())) {
                FinishBuild(building);
            } else if (building->IsBoosted()) {
                buildingSystem_->UpdateBoostState(building->Id());
            }
        }
    }
    // Runs after the loop, so the timers show the state left by constructions finished in this
    // frame.
    RefreshTimeLeft();
}

void CityBuildingMenu::RefreshTimeLeft() {
    if (!selected_ || !buildingSystem_) {
        SetText(timeLeftLabel_, std::string(kNoBuildingSelected));
        return;
    }
    const std::string id = selected_->Id();
    // The time is asked for the level being built, one above the current: level 2 asks for 3, and
    // a new building at -1 asks for 0.
    const std::string build =
        selected_->IsBuilding()
            ? std::to_string(buildingSystem_->CalculateBuildRemainingTime(id, selected_->Level() + 1)) + "s"
            : std::string("0s");
    const std::string boost = selected_->IsBoosted()
                                  ? std::to_string(buildingSystem_->CalculateRemainingBoostTime(id)) + "s"
                                  : std::string("0s");
    // With 12 seconds of building left and no boost this reads "BUILD TIME LEFT: 12s, BOOST TIME
    // LEFT: 0s".
    SetText(timeLeftLabel_, "BUILD TIME LEFT: " + build + ", BOOST TIME LEFT: " + boost);
}

}  // namespace framework_extras::template_ui
