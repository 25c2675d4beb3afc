/*
 * Makes the template_ui component types known to a scene component registry, together with one
 * platform type, the sprite renderer. The function only registers: it places no component in a
 * scene and keeps no state of its own. It has to run on a registry before scenes that name these
 * types are read through it. Each class is passed as a template argument, so it needs both an
 * include above and a line below.
 */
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

namespace framework_extras::wiring {

void RegisterTemplateUiComponents(platform::ComponentRegistry& registry) {
    registry.Register<template_ui::SaleButton>();
    registry.Register<template_ui::ExampleSalesMenu>();
    registry.Register<template_ui::GachaPrizeView>();
    registry.Register<template_ui::IconGachaView>();
    registry.Register<template_ui::CharacterGachaView>();
    registry.Register<template_ui::ExampleGachaMenu>();
    registry.Register<template_ui::ExampleUISystem>();
    registry.Register<template_ui::ExampleNavigationMenu>();
    registry.Register<template_ui::ExampleMainMenu>();
    registry.Register<template_ui::MainMenu>();
    registry.Register<template_ui::LevelMenu>();
    registry.Register<template_ui::LevelCellView>();
    registry.Register<template_ui::SettingsMenu>();
    // No header above is named after this class. Like SetupTargetFrameRate, CopyToClipboard,
    // UINotificationController and RemoveItemSlotWidget, it comes in through one of the other
    // includes, so check these types before dropping an include that seems unused.
    registry.Register<template_ui::GameTemplateMenu>();
    registry.Register<template_ui::ExampleGameplaySystem>();
    // The class and its header share this spelling, so a rename has to reach both as well as this
    // line.
    registry.Register<template_ui::TaskStartExmapleGameplay>();
    registry.Register<template_ui::SetupTargetFrameRate>();
    registry.Register<template_ui::CopyToClipboard>();
    registry.Register<template_ui::SnapshotCamera>();
    registry.Register<template_ui::UINotificationController>();
    // Not among the types that RegisterTemplateSystemsComponents adds, so a scene that uses it
    // depends on this function.
    registry.Register<template_ui::DiAchievementSystemInstallerExampe>();
    registry.Register<template_ui::CityBuildingMenu>();
    registry.Register<template_ui::BuildingCellView>();
    registry.Register<template_ui::InventoryMenu>();
    registry.Register<template_ui::InventoryWidget>();
    registry.Register<template_ui::InventorySlotWidget>();
    registry.Register<template_ui::InventoryItemWidget>();
    registry.Register<template_ui::ItemInfoWidget>();
    registry.Register<template_ui::RemoveItemSlotWidget>();
    // The sprite holders of the resource icon templates the gacha views read.
    registry.Register<platform::rendering::SpriteRenderer>();
}

}  // namespace framework_extras::wiring
