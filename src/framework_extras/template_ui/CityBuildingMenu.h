/*
 * Declares a menu that is also the data source of its own building list, so the list calls back
 * into it for row count, size and cells. Widget references are public and are exposed by name
 * through Describe, while the services come in through Inject. The selected building ties the
 * parts together: rows set it, the operation handlers read it, and the stats and timer labels show
 * it.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework_extras/template_ui/BuildingCellView.h"
#include "framework_extras/template_ui/PlainMenu.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

namespace data::account {
// Declared only by name here, since the header just holds pointers and references to these
// services.
class UserController;
}
namespace data::gamedata {
class IGameStaticModel;
}
namespace framework_extras::systems {
class BuildingSystem;
}

namespace framework_extras::template_ui {

// The template's city screen over the building system: the player's buildings as rows, a template to
// create from, one button per operation on the selected building, the result of each as a text line, the
// account's resources and the selected building's timers. Constructions that fall due are finished every
// frame while the screen is active.
class CityBuildingMenu : public platform::Cloneable<CityBuildingMenu, PlainMenu>,
                         public platform::ui::IListViewDataSource {
  public:
    using Building = data::records::templates::Building;
    // A string_view, so callers build a std::string from it before passing it to SetText.
    static constexpr std::string_view kNoBuildingSelected = "NO BUILDING SELECTED";
    // One size for all rows; GetCellViewSize ignores the index.
    static constexpr float kCellSize = 200;

    platform::Ref<platform::ui::ListView> buildingsList_;
    // The row that GetCellView hands to the list as the pattern for its cells; while it is unset,
    // no cells are returned.
    platform::Ref<BuildingCellView> buildingsCellViewBlueprint;
    platform::Ref<platform::ui::Dropdown> templateIdsDropdown_;
    platform::Ref<platform::ui::Text> timeLeftLabel_;
    platform::Ref<platform::ui::Text> statsLabel_;
    platform::Ref<platform::ui::Text> resultLabel_;
    platform::Ref<platform::ui::Text> resourcesLabel_;
    platform::Ref<platform::ui::Button> createButton_;
    platform::Ref<platform::ui::Button> createInstantlyButton_;
    platform::Ref<platform::ui::Button> buildButton_;
    platform::Ref<platform::ui::Button> buildInstantlyButton_;
    platform::Ref<platform::ui::Button> cancelButton_;
    platform::Ref<platform::ui::Button> finishBuildInstantlyButton_;
    platform::Ref<platform::ui::Button> collectResourcesButton_;
    platform::Ref<platform::ui::Button> boostProductionButton_;

    // The count and the cells must come from the same building vector, and ReloadList has to
    // follow a change of its length for the list to show it.
    int GetNumberOfCells(platform::ui::ListView& list) override;
    float GetCellViewSize(platform::ui::ListView& list, int dataIndex) override;
    platform::Ref<platform::Component> GetCellView(platform::ui::ListView& list, int dataIndex,
                                                   int cellIndex) override;

    void OnCreateButtonClick();
    void OnCreateInstantlyButtonClick();
    void OnBuildButtonClick();
    void OnBuildInstantlyButtonClick();
    void OnCancelButtonClick();
    void OnFinishBuildInstantlyButtonClick();
    void OnCollectResourcesButtonClick();
    void OnBoostProductionButtonClick();

    // A null building is accepted and clears the selection.
    void SetSelectedBuilding(const std::shared_ptr<Building>& building);
    void FinishBuild(const std::shared_ptr<Building>& building);
    void RefreshResources();
    void RefreshStats();
    void RefreshResultLabel(int code);
    void InitializeTemplateIdsDropdown();
    // Returns a reference to the member, so it follows later selections; copy the pointer to hold
    // on to one building.
    const std::shared_ptr<Building>& selectedBuilding() const { return selected_; }

    void Inject(platform::DiContainer& container) override;
    static constexpr std::string_view kTypeName = "CityBuildingMenu";
    // Pairs each widget field with a name for the visitor. A new widget reference needs its own
    // line here to be visited, and a changed name no longer matches data stored under the old one.
    template <class V>
    void Describe(V& v) {
        Menu::Describe(v);
        v("_buildingsList", buildingsList_);
        v("buildingsCellViewBlueprint", buildingsCellViewBlueprint);
        v("_templateIdsDropdown", templateIdsDropdown_);
        v("_timeLeftLabel", timeLeftLabel_);
        v("_statsLabel", statsLabel_);
        v("_resultLabel", resultLabel_);
        v("_resourcesLabel", resourcesLabel_);
        v("_createButton", createButton_);
        v("_createInstantlyButton", createInstantlyButton_);
        v("_buildButton", buildButton_);
        v("_buildInstantlyButton", buildInstantlyButton_);
        v("_cancelButton", cancelButton_);
        v("_finishBuildInstantlyButton", finishBuildInstantlyButton_);
        v("_collectResourcesButton", collectResourcesButton_);
        v("_boostProductionButton", boostProductionButton_);
    }

  protected:
    void InitializeInternal() override;
    void Awake() override;
    void OnDestroy() override;
    // Needs no selection: constructions are checked for every building in the system's list.
    void Update() override;

  private:
    void Create(bool instantly);
    // The selection, or none with the result label telling the player to pick a building.
    std::shared_ptr<Building> RequireSelection();
    // Does nothing when the label is not assigned, so a screen may leave labels out.
    void SetText(const platform::Ref<platform::ui::Text>& label, const std::string& text);
    void ReloadList();
    void RefreshTimeLeft();

    std::shared_ptr<systems::BuildingSystem> buildingSystem_;
    std::shared_ptr<data::gamedata::IGameStaticModel> gameData_;
    // Held as an object reference rather than shared ownership, so it is tested at each use.
    platform::Ref<data::account::UserController> userController_;
    // Shares ownership, so a building removed from the system's list lives on while selected;
    // cancelling a creation therefore has to reset it.
    std::shared_ptr<Building> selected_;
    // Awake adds one entry for each assigned button, up to eight, and OnDestroy clears them.
    std::vector<platform::SubscriptionSlot> clicks_;  // of the menu's buttons, while subscribed
};

}  // namespace framework_extras::template_ui
