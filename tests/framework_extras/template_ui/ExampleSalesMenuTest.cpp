/*
 * Opens the sales menu, clicks its pooled buttons and checks the rows and sprites that each
 * purchase outcome leaves behind. The fixture binds a sales warehouse, a message bus and a
 * scripted sales system, then builds the list, the button template and the pool before the menu is
 * injected and initialised. AddSale feeds both sides: the warehouse, from which the rows are
 * built, and the set of known ids, which decides whether a purchase waits for the test or fails at
 * once. A test then settles a waiting purchase itself, through Succeed or pendingFailure, and
 * reads the buttons back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/messaging/MessageBus.h"
#include "core/pools/ObjectPool.h"
#include "data/calls/CallPurchaseSale.h"
#include "data/records/sales/Sale.h"
#include "data/records/sales/SaleDynamicModel.h"
#include "framework_extras/sales/SalesWarehouse.h"
#include "framework_extras/template_ui/ExampleSalesMenu.h"
#include "framework_extras/template_ui/TemplateUiRig.h"
#include "platform/ui/LayoutGroup.h"
#include "services/purchases/ISalesSystem.h"

namespace framework_extras::template_ui {
namespace {

using data::records::sales::ISale;

// Answers each purchase when the test says so; a sale it does not know fails at once.
class ScriptedSalesSystem : public services::purchases::ISalesSystem {
  public:
    std::set<std::string> known;
    // Holds every id asked for, in order, including those that fail at once, so a test can tell a
    // click that bought nothing from one that never reached the system.
    std::vector<std::string> purchases;
    // One pair of callbacks is kept: a second known purchase replaces the first. They are empty
    // until a known sale is bought, and calling an empty std::function throws, so click before
    // settling.
    std::function<void(data::calls::CallPurchaseSale&)> pendingSuccess;
    std::function<void()> pendingFailure;

    void Purchase(const std::string& id, std::function<void(data::calls::CallPurchaseSale&)> onSuccess,
                  std::function<void()> onFailure) override {
        purchases.push_back(id);
        if (!known.contains(id)) {
            // The failure runs inside the click, before Purchase returns, and leaves the pending
            // callbacks as they were.
            onFailure();
            return;
        }
        pendingSuccess = std::move(onSuccess);
        pendingFailure = std::move(onFailure);
    }
    void Refresh(std::function<void()>, std::function<void()>) override {}
    void RefreshWarehouses() override {}

    // Hands the callback a default call that lives only until this method returns. The callback is
    // not cleared, so it stays pending afterwards.
    void Succeed() {
        data::calls::CallPurchaseSale call;
        pendingSuccess(call);
    }
};

class ExampleSalesMenuTest : public ::testing::Test {
  public:
    // The services are bound first because InjectTree resolves them at the end. The menu is
    // initialised last, when its container, pool and services are all in place.
    void SetUp() override {
        rig.container->Bind<data::gamedata::IWarehouse<ISale>>().FromInstance(
            std::shared_ptr<data::gamedata::IWarehouse<ISale>>(warehouse));
        rig.container->Bind<core::messaging::IMessageBus>().FromInstance(
            std::shared_ptr<core::messaging::IMessageBus>(std::make_shared<core::messaging::MessageBus>()));
        rig.container->Bind<services::purchases::ISalesSystem>().FromInstance(
            std::shared_ptr<services::purchases::ISalesSystem>(sales));

        auto screen = rig.AddScreen("SalesMenu");
        auto list = rig.AddElement(screen, "Sales", {0, 1000, 1000, 1000}, false);
        auto layout = list->AddComponent<platform::ui::LayoutGroup>();
        layout->cellSize = {400, 100};
        layout->spacing = {0, 20};

        auto templateObject = rig.AddElement(screen, "SaleButtonTemplate", {0, 0, 400, 100});
        templateObject->AddComponent<platform::ui::Button>();
        auto button = templateObject->AddComponent<SaleButton>();
        button->background_ = templateObject->GetComponent<platform::ui::Image>();
        button->label_ = rig.AddLabel(templateObject, "Label");
        button->normalSprite = "normal";
        button->successSprite = "success";
        button->errorSprite = "error";
        // The blueprint is switched off once its parts are wired, so that it does not show up as a
        // button of its own beside the pooled ones.
        templateObject->SetActive(false);

        auto poolObject = rig.ui.engine.world().CreateGameObject("Pool", screen);
        pool = poolObject->AddComponent<core::pools::ObjectPool>();
        pool->blueprint = templateObject;
        pool->pooledParent = poolObject;

        // The screen is off while the menu is added and wired, so the menu does not wake with
        // empty references.
        screen->SetActive(false);
        menu = screen->AddComponent<ExampleSalesMenu>();
        menu->salesContainer_ = list->GetComponent<platform::ui::RectTransform>();
        menu->saleButtonPool_ = pool;
        rig.InjectTree(screen);
        menu->Initialize();
    }

    // Registers a sale that can be both listed and bought. Doing this while the menu is open does
    // not by itself promise a new row; the tests show the menu again or complete a purchase to
    // have the list rebuilt.
    void AddSale(const std::string& id) {
        auto record = std::make_shared<data::records::sales::SaleDynamicModel>();
        record->id = id;
        auto sale = std::make_shared<data::records::sales::Sale>();
        sale->AssociateWith(record);
        warehouse->Register(id, sale);
        sales->known.insert(id);
    }
    // Shows the menu and gives it focus, as the UI system does when it pushes it.
    void Open() {
        menu->Show();
        menu->GainFocus();
        rig.Steps(4);
    }
    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (const auto& button : menu->buttons()) labels.push_back(button->label_->text);
        return labels;
    }
    // The index is not checked, so it must be below the current number of buttons. A rebuild can
    // change which sale an index stands for.
    std::string SpriteOf(int index) const { return menu->buttons()[index]->background_->sprite; }
    void ClickButton(int index) { rig.ClickOn(menu->buttons()[index]->gameObject()); }

    test::TemplateUiRig rig;
    std::shared_ptr<sales::SalesWarehouse> warehouse = std::make_shared<sales::SalesWarehouse>(nullptr);
    std::shared_ptr<ScriptedSalesSystem> sales = std::make_shared<ScriptedSalesSystem>();
    platform::Ref<core::pools::ObjectPool> pool;
    platform::Ref<ExampleSalesMenu> menu;
};

// Shows the menu with no sales, then twice with two. The pool's size is taken after the first
// filled showing, so an equal size after the second means no further button was created.
TEST_F(ExampleSalesMenuTest, EachShowingRebuildsOneButtonPerSaleReusingThePool) {
    Open();
    EXPECT_TRUE(menu->buttons().empty()) << "an empty warehouse shows no buttons";

    AddSale("spring");
    AddSale("summer");
    menu->HideInstantly();
    Open();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"spring", "summer"}));
    const auto pooled = pool->pooledElements.size();
    menu->HideInstantly();
    Open();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"spring", "summer"}));
    EXPECT_EQ(pool->pooledElements.size(), pooled) << "the second showing reuses the pooled buttons";
}

// Follows one button to success and the other to failure, then shows the menu again to see both
// reset. The row count is checked after each outcome because a completed purchase also refreshes
// the list.
TEST_F(ExampleSalesMenuTest, ClicksBuyTheSaleColourTheButtonByOutcomeAndNeverMultiplyTheRows) {
    AddSale("spring");
    AddSale("summer");
    Open();

    ClickButton(0);
    ASSERT_EQ(sales->purchases, (std::vector<std::string>{"spring"}));
    sales->Succeed();
    rig.Steps(1);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"spring", "summer"})) << "the refresh adds no second row";
    EXPECT_EQ(SpriteOf(0), "success");
    EXPECT_FALSE(menu->buttons()[0]->GetComponent<platform::ui::Button>()->interactable);

    // The button is no longer interactable, so the click must not reach Purchase and the count
    // stays at 1.
    ClickButton(0);
    EXPECT_EQ(sales->purchases.size(), 1u) << "a finished button is dead until the next showing";

    ClickButton(1);
    // The click on the second button replaced the stored callbacks, so this fails "summer" and not
    // the purchase already settled.
    sales->pendingFailure();
    rig.Steps(1);
    EXPECT_EQ(SpriteOf(1), "error");
    EXPECT_EQ(Labels().size(), 2u);

    menu->HideInstantly();
    Open();
    EXPECT_EQ(SpriteOf(0), "normal");
    EXPECT_EQ(SpriteOf(1), "normal");
    EXPECT_TRUE(menu->buttons()[0]->GetComponent<platform::ui::Button>()->interactable);
}

TEST_F(ExampleSalesMenuTest, ASaleGoneFromTheWarehouseFailsAtOnceAndLeavesTheList) {
    AddSale("spring");
    AddSale("summer");
    Open();
    // The sale leaves both the warehouse and the known set while its button is still on screen.
    // The click therefore fails at once, and the rebuild that follows finds only "summer".
    warehouse->Unregister("spring");
    sales->known.erase("spring");

    ClickButton(0);
    EXPECT_EQ(sales->purchases, (std::vector<std::string>{"spring"}));
    EXPECT_EQ(Labels(), (std::vector<std::string>{"summer"})) << "the completed event rebuilt the list";
    // One sale is left for two pooled buttons, so one must go back to the pool; the first element
    // is the one expected to be free.
    EXPECT_FALSE(pool->Find(pool->pooledElements.front().SceneObject)->IsUsed);
}

TEST_F(ExampleSalesMenuTest, WithoutFocusTheMenuDoesNotHearCompletedPurchases) {
    AddSale("spring");
    Open();
    menu->LoseFocus();
    // "summer" is in the warehouse before the purchase completes, so a rebuild would add a second
    // row. The labels staying at "spring" prove that none took place, while the sprite still
    // changes because the button gets its outcome without the menu's focus.
    AddSale("summer");
    ClickButton(0);
    sales->Succeed();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"spring"}));
    EXPECT_EQ(SpriteOf(0), "success");
}

}  // namespace
}  // namespace framework_extras::template_ui
