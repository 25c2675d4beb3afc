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
    static constexpr std::string_view kNoBuildingSelected = "NO BUILDING SELECTED";
    static constexpr float kCellSize = 200;

    platform::Ref<platform::ui::ListView> _buildingsList;
    platform::Ref<BuildingCellView> buildingsCellViewBlueprint;
    platform::Ref<platform::ui::Dropdown> _templateIdsDropdown;
    platform::Ref<platform::ui::Text> _timeLeftLabel;
    platform::Ref<platform::ui::Text> _statsLabel;
    platform::Ref<platform::ui::Text> _resultLabel;
    platform::Ref<platform::ui::Text> _resourcesLabel;
    platform::Ref<platform::ui::Button> _createButton;
    platform::Ref<platform::ui::Button> _createInstantlyButton;
    platform::Ref<platform::ui::Button> _buildButton;
    platform::Ref<platform::ui::Button> _buildInstantlyButton;
    platform::Ref<platform::ui::Button> _cancelButton;
    platform::Ref<platform::ui::Button> _finishBuildInstantlyButton;
    platform::Ref<platform::ui::Button> _collectResourcesButton;
    platform::Ref<platform::ui::Button> _boostProductionButton;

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

    void SetSelectedBuilding(const std::shared_ptr<Building>& building);
    void FinishBuild(const std::shared_ptr<Building>& building);
    void RefreshResources();
    void RefreshStats();
    void RefreshResultLabel(int code);
    void InitializeTemplateIdsDropdown();
    const std::shared_ptr<Building>& selectedBuilding() const { return selected_; }

    void Inject(platform::DiContainer& container) override;
    static constexpr std::string_view kTypeName = "CityBuildingMenu";
    template <class V>
    void Describe(V& v) {
        Menu::Describe(v);
        v("_buildingsList", _buildingsList);
        v("buildingsCellViewBlueprint", buildingsCellViewBlueprint);
        v("_templateIdsDropdown", _templateIdsDropdown);
        v("_timeLeftLabel", _timeLeftLabel);
        v("_statsLabel", _statsLabel);
        v("_resultLabel", _resultLabel);
        v("_resourcesLabel", _resourcesLabel);
        v("_createButton", _createButton);
        v("_createInstantlyButton", _createInstantlyButton);
        v("_buildButton", _buildButton);
        v("_buildInstantlyButton", _buildInstantlyButton);
        v("_cancelButton", _cancelButton);
        v("_finishBuildInstantlyButton", _finishBuildInstantlyButton);
        v("_collectResourcesButton", _collectResourcesButton);
        v("_boostProductionButton", _boostProductionButton);
    }

  protected:
    void InitializeInternal() override;
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

  private:
    void Create(bool instantly);
    // The selection, or none with the result label telling the player to pick a building.
    std::shared_ptr<Building> RequireSelection();
    void SetText(const platform::Ref<platform::ui::Text>& label, const std::string& text);
    void ReloadList();
    void RefreshTimeLeft();

    std::shared_ptr<systems::BuildingSystem> buildingSystem_;
    std::shared_ptr<data::gamedata::IGameStaticModel> gameData_;
    platform::Ref<data::account::UserController> userController_;
    std::shared_ptr<Building> selected_;
    std::vector<platform::SubscriptionSlot> clicks_;  // of the menu's buttons, while subscribed
};

}  // namespace framework_extras::template_ui
