// The authored template scene with its interface, booted headless on the server layer: the start-up task
// starts the example gameplay, whose UI system opens the navigation menu; the player's clicks and the key
// "1" move through the menus, and the screens take their systems from the scene's container.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/kernel/TaskManager.h"
#include "core/messaging/MessageBus.h"
#include "core/wiring/KernelComponents.h"
#include "core/wiring/MvcComponents.h"
#include "core/wiring/UiFrameworkComponents.h"
#include "data/ServerLayerRig.h"
#include "framework_extras/template_ui/CityBuildingMenu.h"
#include "framework_extras/template_ui/ExampleGameplaySystem.h"
#include "framework_extras/template_ui/ExampleUISystem.h"
#include "framework_extras/template_ui/InventoryMenu.h"
#include "framework_extras/wiring/SalesComponents.h"
#include "framework_extras/wiring/TemplateSystemsComponents.h"
#include "framework_extras/wiring/TemplateUiComponents.h"
#include "platform/input/Input.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/Scene.h"
#include "platform/scenes/SceneManager.h"
#include "platform/wiring/UiComponents.h"

namespace framework_extras::template_ui {
namespace {

using platform::Ref;

class TemplateUiSceneTest : public ::testing::Test {
  public:
    // Everything is registered, and the container and scene name are handed over, before LoadScene
    // runs, so the authored objects load with their component types known. A fatal assertion here
    // keeps the test body from running, which is why the tests use ui, gameplay and navigation
    // without checking them.
    void SetUp() override {
        rig.engine.screen().SetResolution(1080, 1920);
        auto& registry = rig.engine.scenes().componentRegistry();
        core::wiring::RegisterKernelComponents(registry);
        wiring::RegisterTemplateSystemsComponents(registry);
        wiring::RegisterSalesComponents(registry);
        platform::wiring::RegisterUiComponents(registry);
        core::wiring::RegisterUiFrameworkComponents(registry);
        core::wiring::RegisterMvcComponents(registry);
        wiring::RegisterTemplateUiComponents(registry);
        rig.engine.scenes().SetApplicationContainer(rig.container);
        rig.engine.scenes().RegisterScene("Template");
        scene = rig.engine.scenes().LoadScene("Template", platform::LoadSceneMode::Additive);
        ASSERT_NE(scene, nullptr);
        ui = Find<ExampleUISystem>("TemplateUI");
        gameplay = Find<ExampleGameplaySystem>("TemplateUI");
        navigation = Find<ExampleNavigationMenu>("TemplateUI/ExampleNavigationMenu");
        ASSERT_TRUE(ui && gameplay && navigation);
    }

    // Under the active root objects, inactive ones included.
    Ref<platform::GameObject> FindObject(const std::string& path) {
        // Only the first segment is looked up in the world; the rest goes to the root as a child
        // path. "TemplateUI/ExampleNavigationMenu" gives the root "TemplateUI" and the child
        // "ExampleNavigationMenu".
        const auto slash = path.find('/');
        const auto root = rig.engine.world().Find(path.substr(0, slash));
        // The npos test must come before the next line: npos + 1 wraps to 0, so a path without a
        // slash would be searched for again beneath its own root.
        if (!root || slash == std::string::npos) return root;
        return root->FindChild(path.substr(slash + 1));
    }
    template <class T>
    Ref<T> Find(const std::string& path) {
        const auto object = FindObject(path);
        return object ? object->GetComponent<T>() : Ref<T>();
    }
    // Starts the tasks and steps the engine until they report completion, for at most 200 steps of
    // 0.016, which is 3.2 seconds of engine time. The bound turns a start-up that never finishes
    // into a failure instead of a hang. The 20 steps afterwards let the opened menu settle before
    // a test reads the stack.
    void Boot() {
        const auto manager = Find<core::kernel::TaskManager>("TemplateTasks");
        ASSERT_TRUE(manager);
        manager->StartTasks();
        for (int i = 0; i < 200 && !manager->bootCompleted(); ++i) rig.engine.Step(0.016f);
        ASSERT_TRUE(manager->bootCompleted());
        Steps(20);
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) rig.engine.Step(0.02f);
    }
    // Presses and releases the left button at the element's centre. The step between the two lets
    // the engine see the button down in one frame and up in a later one. A missing element ends
    // only this helper, not the calling test, so the path is printed to identify the click.
    void Click(const std::string& path) {
        const auto object = FindObject(path);
        ASSERT_TRUE(object) << path;
        auto& input = rig.engine.input();
        input.MoveMouse(object->GetComponent<platform::ui::RectTransform>()->worldRect().center());
        input.PressMouseButton(0);
        rig.engine.Step(0.016f);
        input.ReleaseMouseButton(0);
        Steps(20);
    }
    // Names in the order of menusStack(), which the tests expect to run from the first menu opened
    // to the topmost one.
    std::vector<std::string> Stack() const {
        std::vector<std::string> names;
        for (const auto& menu : ui->menusStack()) names.push_back(menu->name());
        return names;
    }

    // Declared first and so destroyed last: the scene and the component references below are
    // released while the engine still exists. The callback adds the message bus binding to the
    // rig's container.
    servertest::ServerLayerRig rig{servertest::ServerLayerRig::Options{
        true, false, [](platform::DiContainer& c) {
            c.Bind<core::messaging::IMessageBus>().FromInstance(std::shared_ptr<core::messaging::IMessageBus>(
                std::make_shared<core::messaging::MessageBus>()));
        }}};
    std::shared_ptr<platform::Scene> scene;
    Ref<ExampleUISystem> ui;
    Ref<ExampleGameplaySystem> gameplay;
    Ref<ExampleNavigationMenu> navigation;
};

TEST_F(TemplateUiSceneTest, TheStartTaskOpensTheNavigationMenuAndThePlayerMovesThroughTheMenus) {
    // Capturing starts before Boot so that the check at the end of the test also covers what the
    // start-up tasks log.
    platform::LogCapture log;
    Boot();
    EXPECT_TRUE(gameplay->IsInitialized);
    EXPECT_TRUE(gameplay->IsPlaying);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"ExampleNavigationMenu"}));
    EXPECT_EQ(rig.engine.application().targetFrameRate(), 60);

    Click("TemplateUI/ExampleNavigationMenu/GachaButton");
    EXPECT_EQ(Stack(), (std::vector<std::string>{"ExampleNavigationMenu", "ExampleGachaMenu"}));
    // The gacha menu is closed and given 20 steps (0.4 seconds) before the next click, so the
    // sales menu lands directly on the navigation menu and the expected stack has two names, not
    // three.
    ui->HideTopMostMenu();
    Steps(20);
    Click("TemplateUI/ExampleNavigationMenu/SalesButton");
    EXPECT_EQ(Stack(), (std::vector<std::string>{"ExampleNavigationMenu", "ExampleSalesMenu"}));

    ui->HideTopMostMenu();
    Steps(20);
    // The second hide removes the navigation menu too. The stack has to be empty here, or finding
    // that menu after the key press would not show that the key opened it.
    ui->HideTopMostMenu();
    Steps(20);
    EXPECT_TRUE(Stack().empty());
    // The key stays down for exactly one step before its release, so a handler polling the input
    // during that step can see it.
    rig.engine.input().PressKey(platform::KeyCode::Alpha1);
    rig.engine.Step(0.016f);
    rig.engine.input().ReleaseKey(platform::KeyCode::Alpha1);
    Steps(20);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"ExampleNavigationMenu"}))
        << "ticked by the example gameplay";
    // Info lines are allowed; an entry of any other type fails the test with its own text.
    for (const auto& entry : log.Entries()) {
        if (entry.type != platform::LogType::Info) ADD_FAILURE() << entry.message;
    }
}

TEST_F(TemplateUiSceneTest, TheCityAndInventoryScreensTakeTheSceneSystems) {
    Boot();
    const auto city = Find<CityBuildingMenu>("TemplateUI/CityBuildingMenu");
    const auto inventory = Find<InventoryMenu>("TemplateUI/InventoryMenu");
    ASSERT_TRUE(city && inventory);
    // Initialize and the build click both run before the object is activated below, so the labels
    // are expected to be filled without waiting for activation.
    city->Initialize();
    EXPECT_EQ(city->statsLabel_->text, "NO BUILDING SELECTED");
    city->OnBuildButtonClick();
    EXPECT_EQ(city->resultLabel_->text, "ERROR: NO BUILDING SELECTED");
    city->gameObject()->SetActive(true);
    // Creating reports a missing template, while building reports a missing building: the two
    // buttons check different selections, though they write to the same result label.
    city->OnCreateButtonClick();
    EXPECT_EQ(city->resultLabel_->text, "ERROR: NO TEMPLATE SELECTED")
        << "the template data defines no building";

    // Here activation comes before Initialize, the reverse of the city screen above. The widgets
    // are asserted first because the later checks dereference them.
    inventory->gameObject()->SetActive(true);
    inventory->Initialize();
    ASSERT_TRUE(inventory->inventoryWidget && inventory->equipmentWidget);
    EXPECT_TRUE(inventory->inventoryWidget->itemSystem()) << "the scene's item system";
    // Both widgets must hold the same item system; two separate instances would pass the check
    // above but fail here.
    EXPECT_EQ(inventory->inventoryWidget->itemSystem(), inventory->equipmentWidget->itemSystem());
    EXPECT_TRUE(inventory->inventoryWidget->slotWidgets().empty())
        << "no inventory of that template: no slots";
}

}  // namespace
}  // namespace framework_extras::template_ui
