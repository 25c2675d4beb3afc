#include "framework_extras/template_ui/ExampleUISystem.h"

#include "core/ui/Menu.h"
#include "platform/input/Input.h"
#include "platform/objects/World.h"

namespace framework_extras::template_ui {

void ExampleUISystem::InitializeInternal() {
    // The base initialises the main menu only after this hook; it must be ready before it is shown here.
    if (const auto main = _mainMenu.Get()) main->Initialize();
    if (const auto menu = _navigationMenu.Get()) menu->Initialize();
    if (const auto menu = _gachaMenu.Get()) menu->Initialize();
    if (const auto menu = _salesMenu.Get()) menu->Initialize();
    ShowMainMenu();
    if (const auto menu = _navigationMenu.Get()) menu->HideInstantly();
    ShowNavigationMenu();
}

void ExampleUISystem::TickInternal(float) {
    const auto* input = GetWorld() ? GetWorld()->input() : nullptr;
    if (input && input->GetKeyDown(platform::KeyCode::Alpha1)) ShowNavigationMenu();
}

void ExampleUISystem::ShowNavigationMenu() { ShowMenu(_navigationMenu); }
void ExampleUISystem::ShowGachaMenu() { ShowMenu(_gachaMenu); }
void ExampleUISystem::ShowSalesMenu() { ShowMenu(_salesMenu); }

}  // namespace framework_extras::template_ui
