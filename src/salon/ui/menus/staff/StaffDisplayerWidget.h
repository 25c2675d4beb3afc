#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/pools/InternalPool.h"
#include "core/ui/BaseWidget.h"
#include "platform/di/ContainerHandle.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "salon/ui/menus/staff/StaffTileWidget.h"

namespace modules::city::Primary {
class ICitySystem;
}
namespace salon::rules {
class IEmployeesSystem;
struct VeskoPeopleStaticModel;
}  // namespace salon::rules

namespace salon::ui::menus::staff {

// One panel of staff tiles, at most one of them selected. The staff panel shows every employee of the game
// in game-data order; the selection stays with the tile's position across rebuilds.
class StaffDisplayerWidget : public platform::Cloneable<StaffDisplayerWidget, core::ui::BaseWidget> {
  public:
    using EmployeeList = std::vector<std::shared_ptr<const rules::VeskoPeopleStaticModel>>;

    static constexpr std::string_view kTypeName = "StaffDisplayerWidget";
    static constexpr int kPoolSize = 4;
    template <class V>
    void Describe(V& v) {
        v("_staffTileWidgetBlueprint", staffTileWidgetBlueprint);
        v("_staffTilesParent", staffTilesParent);
    }

    platform::Ref<StaffTileWidget> staffTileWidgetBlueprint;
    platform::Ref<platform::GameObject> staffTilesParent;

    StaffDisplayerWidget() = default;
    StaffDisplayerWidget(const StaffDisplayerWidget& other)
        : Cloneable(other),
          staffTileWidgetBlueprint(other.staffTileWidgetBlueprint),
          staffTilesParent(other.staffTilesParent) {}

    void Inject(platform::DiContainer& container) override;
    void InjectServices(platform::ContainerHandle container,
                        std::shared_ptr<modules::city::Primary::ICitySystem> cities,
                        std::shared_ptr<rules::IEmployeesSystem> employees);

    // Rebuilds the tiles, then refreshes each of them.
    void Refresh();
    void RefreshTiles();
    // A locked tile is never selected.
    void SetAsSelected(StaffTileWidget& tile, bool isSelected);

    [[nodiscard]] const std::vector<platform::Ref<StaffTileWidget>>& StaffTiles() const {
        return staffTiles_;
    }
    [[nodiscard]] StaffTileWidget* SelectedStaffTile() const { return selectedStaffTile_.Get(); }
    [[nodiscard]] StaffTileWidget* LastSelectedStaffTile() const;
    [[nodiscard]] bool IsTileFromWorkingPanel() const { return isTileFromWorkingPanel_; }

  protected:
    // The entries to show; none is an empty chair.
    [[nodiscard]] virtual EmployeeList GetEmployees() const;

    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}

    std::shared_ptr<modules::city::Primary::ICitySystem> cities_;
    std::shared_ptr<rules::IEmployeesSystem> employees_;
    bool isTileFromWorkingPanel_ = false;

  private:
    void SpawnStaffTiles();

    platform::ContainerHandle container_;
    std::shared_ptr<core::pools::InternalPool<StaffTileWidget>> staffTilesPool_;
    std::vector<platform::Ref<StaffTileWidget>> staffTiles_;
    platform::Ref<StaffTileWidget> selectedStaffTile_;
    int lastSelectedIndex_ = 0;
};

}  // namespace salon::ui::menus::staff
