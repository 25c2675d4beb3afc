#include "framework_extras/template_ui/ExampleUISystem.h"

#include "core/ui/Menu.h"
#include "platform/input/Input.h"
#include "platform/objects/World.h"

namespace framework_extras::template_ui {

void ExampleUISystem::InitializeInternal() {
    // The base initialises the main menu only after this hook; it must be ready before it is shown here.
    if (const auto main = mainMenu_.Get()) main->Initialize();
    if (const auto menu = navigationMenu_.Get()) menu->Initialize();
    if (const auto menu = gachaMenu_.Get()) menu->Initialize();
    if (const auto menu = salesMenu_.Get()) menu->Initialize();
    ShowMainMenu();
    if (const auto menu = navigationMenu_.Get()) menu->HideInstantly();
    ShowNavigationMenu();
}

void ExampleUISystem::TickInternal(float) {
    const auto* input = GetWorld() ? GetWorld()->input() : nullptr;
    if (input && input->GetKeyDown(platform::KeyCode::Alpha1)) ShowNavigationMenu();
}

void ExampleUISystem::ShowNavigationMenu() { ShowMenu(navigationMenu_); }
void ExampleUISystem::ShowGachaMenu() { ShowMenu(gachaMenu_); }
void ExampleUISystem::ShowSalesMenu() { ShowMenu(salesMenu_); }

}  // namespace framework_extras::template_ui
