#include "framework_extras/wiring/TemplateUiComponents.h"

#include "framework_extras/template_ui/BuildingCellView.h"
#include "framework_extras/template_ui/CharacterGachaView.h"
#include "framework_extras/template_ui/CityBuildingMenu.h"
#include "framework_extras/template_ui/ExampleAchievements.h"
#include "framework_extras/template_ui/ExampleGachaMenu.h"
#include "framework_extras/template_ui/ExampleGameplaySystem.h"
#include "framework_extras/template_ui/ExampleMainMenu.h"
#include "framework_extras/template_ui/ExampleNavigationMenu.h"
#include "framework_extras/template_ui/ExampleSalesMenu.h"
#include "framework_extras/template_ui/ExampleUISystem.h"
#include "framework_extras/template_ui/GachaPrizeView.h"
#include "framework_extras/template_ui/IconGachaView.h"
#include "framework_extras/template_ui/InventoryItemWidget.h"
#include "framework_extras/template_ui/InventoryMenu.h"
#include "framework_extras/template_ui/InventorySlotWidget.h"
#include "framework_extras/template_ui/InventoryWidget.h"
#include "framework_extras/template_ui/ItemInfoWidget.h"
#include "framework_extras/template_ui/LevelCellView.h"
#include "framework_extras/template_ui/LevelMenu.h"
#include "framework_extras/template_ui/MainMenu.h"
#include "framework_extras/template_ui/SaleButton.h"
#include "framework_extras/template_ui/SettingsMenu.h"
#include "framework_extras/template_ui/SnapshotCamera.h"
#include "framework_extras/template_ui/TaskStartExmapleGameplay.h"
#include "framework_extras/template_ui/TemplateUtilities.h"
#include "platform/rendering/SpriteRenderer.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"

namespace framework_extras::template_ui {

void RegisterTemplateUiComponents(platform::ComponentRegistry& registry) {
    registry.Register<SaleButton>();
    registry.Register<ExampleSalesMenu>();
    registry.Register<GachaPrizeView>();
    registry.Register<IconGachaView>();
    registry.Register<CharacterGachaView>();
    registry.Register<ExampleGachaMenu>();
    registry.Register<ExampleUISystem>();
    registry.Register<ExampleNavigationMenu>();
    registry.Register<ExampleMainMenu>();
    registry.Register<MainMenu>();
    registry.Register<LevelMenu>();
    registry.Register<LevelCellView>();
    registry.Register<SettingsMenu>();
    registry.Register<GameTemplateMenu>();
    registry.Register<ExampleGameplaySystem>();
    registry.Register<TaskStartExmapleGameplay>();
    registry.Register<SetupTargetFrameRate>();
    registry.Register<CopyToClipboard>();
    registry.Register<SnapshotCamera>();
    registry.Register<UINotificationController>();
    registry.Register<DiAchievementSystemInstallerExampe>();
    registry.Register<CityBuildingMenu>();
    registry.Register<BuildingCellView>();
    registry.Register<InventoryMenu>();
    registry.Register<InventoryWidget>();
    registry.Register<InventorySlotWidget>();
    registry.Register<InventoryItemWidget>();
    registry.Register<ItemInfoWidget>();
    registry.Register<RemoveItemSlotWidget>();
    // The sprite holders of the resource icon templates the gacha views read.
    registry.Register<platform::rendering::SpriteRenderer>();
}

}  // namespace framework_extras::template_ui
