#pragma once

#include <memory>
#include <string_view>

#include "framework_extras/template_ui/InventoryWidget.h"
#include "framework_extras/template_ui/PlainMenu.h"
#include "platform/di/ContainerHandle.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"

namespace data::gamedata {
class IGameDynamicModel;
template <class T>
class IWarehouse;
}  // namespace data::gamedata

namespace framework_extras::template_ui {

// The template's inventory screen: the player's base inventory ("PLAYERBASE") and equipment
// ("EQUIPMENT") side by side, both grids working through the one item system of the scene's container.
class InventoryMenu : public platform::Cloneable<InventoryMenu, PlainMenu> {
  public:
    static constexpr std::string_view kBaseInventory = "PLAYERBASE";
    static constexpr std::string_view kEquipment = "EQUIPMENT";

    platform::Ref<InventoryWidget> inventoryWidget;
    platform::Ref<InventoryWidget> equipmentWidget;

    // The screen's own set-up, over the menu base's: the first time, the services of the loaded scene's
    // container; then each grid gets its inventory and is enabled.
    void Initialize();
    // The scene's container, when it injects the screen; otherwise the first Initialize looks it up.
    void Inject(platform::DiContainer& container) override;

    static constexpr std::string_view kTypeName = "InventoryMenu";
    template <class V>
    void Describe(V& v) {
        Menu::Describe(v);
        v("inventoryWidget", inventoryWidget);
        v("equipmentWidget", equipmentWidget);
    }

  protected:
    void OnDisable() override;

  private:
    void TakeServices(platform::DiContainer& container);
    void Show(const platform::Ref<InventoryWidget>& widget, std::string_view templateId);

    platform::ContainerHandle container_;
    std::shared_ptr<systems::ItemSystem> itemSystem_;
    std::shared_ptr<data::gamedata::IWarehouse<data::template_runtime::Inventory>> inventories_;
    std::shared_ptr<data::gamedata::IGameDynamicModel> playerState_;
};

}  // namespace framework_extras::template_ui
