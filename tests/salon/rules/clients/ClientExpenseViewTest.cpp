/*
 * Runs the floating expense widget through its pool, from spawn over animation to despawn. The
 * fixture binds fake services in a container, builds a blueprint widget by hand and gives both to
 * the pool. A test then spawns a view, initializes it with a listener, currency, mode, amount and
 * person, and shows it. Stepping the engine drives the animation, at whose end the listener is
 * told. A separate test loads the real atlas, because the fake asset provider would accept a
 * misspelt icon name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/scenes/AssetLoader.h"
#include "salon/rules/clients/ClientExpenseView.h"
#include "salon/rules/clients/ExpenseViewPool.h"
#include "salon/rules/styles/StyleFakes.h"

namespace salon::rules {
namespace {

// Every sprite asked for exists, named as asked.
struct Sprites : core::assets::IAssetProvider {
    bool UnloadResource(const std::string&) override { return false; }
    std::shared_ptr<platform::Object> ProvideResource(const std::string& name, platform::AssetTypeTest, bool,
                                                      core::assets::CleanType) override {
        return std::make_shared<platform::Sprite>(name);
    }
};

struct Sounds : core::audio::ISoundService {
    // Names in the order they were played. The fixture shares one instance between all views, so a
    // test that counts sounds must clear this first.
    std::vector<std::string> played;
    bool IsMuted() const override { return false; }
    void SetIsMuted(bool) override {}
    float Volume() const override { return 1; }
    void SetVolume(float) override {}
    void PlaySound(const std::string& name) override { played.push_back(name); }
};

// The three multipliers differ from each other and from 2 and 3, so a label shows whether it came
// from the right tick value or from the doubled and tripled modes.
struct City : Secondary::IVeskoCityPropertiesService {
    float BarTickBaseTime() const override { return 10; }
    int BarTickBaseMoney() const override { return 5; }
    float BarTickMultiplier1Value() const override { return 1.5f; }
    float BarTickMultiplier2Value() const override { return 2.25f; }
    float BarTickMultiplier3Value() const override { return 4; }
};

struct Currencies : styletest::Wallet {
    bool maxReputation = false;
    bool MaxReputationReached() const override { return maxReputation; }
};

struct Hides : IExpenseViewListener {
    // Holds plain addresses for comparison with the view a test spawned; it does not keep the
    // views alive.
    std::vector<IExpenseView*> hidden;
    void OnViewHide(IExpenseView& view) override { hidden.push_back(&view); }
};

struct ClientExpenseViewTest : ::testing::Test {
    // Declared first because poolRoot and person are created from it in their initializers. It is
    // also destroyed last, after the pool.
    platform::Engine engine;
    std::shared_ptr<platform::DiContainer> container = std::make_shared<platform::DiContainer>();
    std::shared_ptr<Sounds> sounds = std::make_shared<Sounds>();
    std::shared_ptr<Currencies> currencies = std::make_shared<Currencies>();
    // Views are given this as a weak pointer, so the fixture has to hold it for as long as reports
    // are expected.
    std::shared_ptr<Hides> hides = std::make_shared<Hides>();
    platform::Ref<platform::GameObject> poolRoot = engine.world().CreateGameObject("Expenses");
    platform::Ref<platform::GameObject> person = engine.world().CreateGameObject("Employee");
    platform::Ref<ClientExpenseView> blueprint;
    std::unique_ptr<ExpenseViewPool> pool;

    ClientExpenseViewTest() {
        container->Bind<core::assets::IAssetProvider>().FromInstance(std::make_shared<Sprites>());
        container->Bind<core::audio::ISoundService>().FromInstance(sounds);
        container->Bind<ICurrencyService>().FromInstance(currencies);
        container->Bind<Secondary::IVeskoCityPropertiesService>().FromInstance(std::make_shared<City>());
        container->Bind<platform::Localization>().FromInstance(std::make_shared<platform::Localization>());
        const auto templates = engine.world().CreateGameObject("Templates");
        // The blueprint hangs under an inactive parent, so it is not active in the world itself,
        // while its own active flag stays untouched.
        templates->SetActive(false);
        const auto widget = engine.world().CreateGameObject("Expense", templates);
        blueprint = widget->AddComponent<ClientExpenseView>();
        blueprint->moneyAmountText = Label(widget, "MoneyAmount");
        blueprint->reputationAmountText = Label(widget, "ReputationAmount");
        blueprint->moneyMultiplier = engine.world().CreateGameObject("MoneyMultiplier", widget);
        blueprint->reputationMultiplier = engine.world().CreateGameObject("ReputationMultiplier", widget);
        blueprint->moneyMultiplierText = Label(blueprint->moneyMultiplier, "Text");
        blueprint->reputationMultiplierText = Label(blueprint->reputationMultiplier, "Text");
        blueprint->expenseIcon = engine.world()
                                     .CreateGameObject("Icon", widget)
                                     ->AddComponent<platform::rendering::SpriteRenderer>();
        // Built after the bindings and after the blueprint's fields are filled, since the pool
        // makes its views from both.
        pool = std::make_unique<ExpenseViewPool>(poolRoot, blueprint, container->handle());
        // The height is 0, so any height of the widget seen later comes from its own offset and
        // rise.
        person->transform().SetPosition({4, 0, -3});
    }

    platform::Ref<platform::ui::Text> Label(const platform::Ref<platform::GameObject>& parent,
                                            const std::string& name) {
        return engine.world().CreateGameObject(name, parent)->AddComponent<platform::ui::Text>();
    }

    // Initialize has to come before Show, which is left to the caller. The pool hands out the
    // interface, so the view is cast back to reach its labels and icon. Views spawned here follow
    // the fixture's person.
    platform::Ref<ClientExpenseView> Spawn(eExpenseCurrency currency, eExpenseMode mode, int amount) {
        const auto view = pool->Spawn();
        EXPECT_TRUE(view);
        view->Initialize(hides, currency, mode, amount, person);
        return platform::Ref<ClientExpenseView>(dynamic_cast<ClientExpenseView*>(view.Get()));
    }

    template <class C>
    static bool Shown(const platform::Ref<C>& component) {
        // Reads the object's own flag, not that of its parents, so hiding a label is told apart
        // from hiding the whole widget.
        return component->gameObject()->activeSelf();
    }
    static bool Shown(const platform::Ref<platform::GameObject>& object) { return object->activeSelf(); }

    void Run(float seconds) {
        // The small allowance absorbs rounding in the summed time. Run(0.2f) makes four steps, at
        // 0, 0.05, 0.1 and 0.15; without it a sum just below 0.2 would add a fifth.
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f) engine.Step(0.05f);
    }
};

// The amount is shown as given and never multiplied: 19 in doubled mode reads "+19" beside "x2".
// Tick modes take their factor from the city properties, so TickMultiplier2 reads "x2.25" and
// TickMultiplier3 drops the decimals to "x4". A shown multiplier goes with the arrow icon, and
// only money plays "cash".
TEST_F(ClientExpenseViewTest, TheWidgetShowsTheCurrencyItsAmountAndItsMultiplier) {
    using C = eExpenseCurrency;
    using M = eExpenseMode;
    struct Case {
        C currency;
        M mode;
        int amount;
        std::string icon, amountText, multiplierText;
        bool multiplierShown;
        std::vector<std::string> sounds;
    };
    const std::vector<Case> cases = {
        {C::Money, M::Plain, 1234567, "icon_expense_money", "+1,234,567", "", false, {"cash"}},
        {C::Money, M::Doubled, 19, "icon_expense_money_arrow", "+19", "x2", true, {"cash"}},
        {C::Money, M::TickMultiplier2, 9, "icon_expense_money_arrow", "+9", "x2.25", true, {"cash"}},
        {C::Reputation, M::Tripled, 3, "icon_expense_reputation_arrow", "+3", "x3", true, {}},
        {C::Reputation, M::TickMultiplier1, 0, "icon_expense_reputation_arrow", "+0", "x1.5", true, {}},
        {C::Reputation, M::TickMultiplier3, 8, "icon_expense_reputation_arrow", "+8", "x4", true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.icon + " " + c.amountText);
        // All cases share one sound list, so an earlier "cash" would otherwise be counted for a
        // silent reputation widget.
        sounds->played.clear();
        const auto view = Spawn(c.currency, c.mode, c.amount);
        view->Show();
        const bool money = c.currency == C::Money;
        EXPECT_EQ(view->expenseIcon->sprite, c.icon);
        EXPECT_EQ((money ? view->moneyAmountText : view->reputationAmountText)->text, c.amountText);
        EXPECT_EQ((money ? view->moneyMultiplierText : view->reputationMultiplierText)->text,
                  c.multiplierText);
        EXPECT_TRUE(Shown(money ? view->moneyAmountText : view->reputationAmountText));
        // The labels of the other currency must be hidden as well, or both amounts would appear on
        // one widget.
        EXPECT_FALSE(Shown(money ? view->reputationAmountText : view->moneyAmountText));
        EXPECT_EQ(Shown(money ? view->moneyMultiplier : view->reputationMultiplier), c.multiplierShown);
        EXPECT_FALSE(Shown(money ? view->reputationMultiplier : view->moneyMultiplier));
        EXPECT_EQ(sounds->played, c.sounds);
        // The widget goes back before the next case, so a later case can be served by one already
        // used, whose former labels and multiplier must not remain visible.
        pool->Despawn(view);
    }
}

TEST_F(ClientExpenseViewTest, AtMaximumReputationTheWidgetReadsMaxWithTheGoldIconAndNoMultiplier) {
    // The maximum overrides both the amount of 40 and the doubled mode: no "+40" and no "x2" are
    // shown.
    currencies->maxReputation = true;
    const auto view = Spawn(eExpenseCurrency::Reputation, eExpenseMode::Doubled, 40);
    view->Show();
    EXPECT_EQ(view->reputationAmountText->text, "MAX");
    EXPECT_TRUE(Shown(view->reputationAmountText));
    EXPECT_FALSE(Shown(view->moneyAmountText));
    EXPECT_FALSE(Shown(view->moneyMultiplier));
    EXPECT_FALSE(Shown(view->reputationMultiplier));
    EXPECT_EQ(view->expenseIcon->sprite, "icon_global_reputation_gold");

    // Money is shown as ever.
    const auto money = Spawn(eExpenseCurrency::Money, eExpenseMode::Plain, 7);
    money->Show();
    EXPECT_EQ(money->moneyAmountText->text, "+7");
    EXPECT_EQ(money->expenseIcon->sprite, "icon_expense_money");
}

// The timeline is 0.2 s for the pop, 0.7 s with the widget still rising, and 1.1 s by which it has
// ended.
TEST_F(ClientExpenseViewTest, TheWidgetPopsAboveThePersonFollowsItRisingAndReportsWhenItEnds) {
    const auto view = Spawn(eExpenseCurrency::Money, eExpenseMode::Plain, 5);
    view->Show();
    // Two units above the person, who stands at height 0. The scale starts at zero, so nothing is
    // visible until the pop runs.
    EXPECT_FLOAT_EQ(view->Position().y, 2.0f);
    EXPECT_FLOAT_EQ(view->gameObject()->transform().localScale().x, 0.0f);
    Run(0.2f);
    EXPECT_NEAR(view->gameObject()->transform().localScale().x, 1.0f, 1e-4f);
    // The person moves sideways and also up to 5. The widget takes over x and z only; its height
    // keeps climbing from 2, so it stays below 2.5 instead of jumping to 7.
    person->transform().SetPosition({6, 5, 1});
    Run(0.5f);
    const auto at = view->Position();
    EXPECT_FLOAT_EQ(at.x, 6);
    EXPECT_FLOAT_EQ(at.z, 1);
    EXPECT_GT(at.y, 2.05f);  // rose from where it started, not to the person's height
    EXPECT_LT(at.y, 2.5f);
    EXPECT_TRUE(hides->hidden.empty());
    // After 0.7 s nothing had been reported. These 0.4 s carry the widget past its end, and it
    // must report exactly once.
    Run(0.4f);
    ASSERT_EQ(hides->hidden.size(), 1u);
    EXPECT_EQ(hides->hidden[0], view.Get());
    EXPECT_FALSE(view->IsAnimating());

    // Without a person to follow it stays where it is.
    const auto alone = pool->Spawn();
    // An empty reference stands for no person. The position is set after Initialize and before
    // Show, and then neither the following nor the rise changes it.
    alone->Initialize(hides, eExpenseCurrency::Money, eExpenseMode::Plain, 1, {});
    alone->SetPosition({1, 1, 1});
    alone->Show();
    Run(0.5f);
    EXPECT_FLOAT_EQ(alone->Position().x, 1);
    EXPECT_FLOAT_EQ(alone->Position().y, 1);
}

TEST_F(ClientExpenseViewTest, ADespawnedWidgetNeverReportsAndForeignViewsAreIgnored) {
    const auto view = Spawn(eExpenseCurrency::Money, eExpenseMode::Plain, 5);
    view->Show();
    // Despawned in the middle of its animation, which must be cancelled and not merely hidden.
    pool->Despawn(view);
    EXPECT_FALSE(view->gameObject()->activeSelf());
    // Well beyond the 1.1 s in which a running widget has reported, so a leftover animation would
    // show up in the list.
    Run(2.0f);
    EXPECT_TRUE(hides->hidden.empty());
    EXPECT_EQ(pool->PoolSize(), ExpenseViewPool::kInitialPoolSize);

    // A view the pool did not make. It does nothing, because the test only needs its type to
    // differ from the pool's own.
    struct Foreign : IExpenseView {
        platform::Vector3 Position() const override { return {}; }
        void SetPosition(platform::Vector3) override {}
        void Initialize(std::weak_ptr<IExpenseViewListener>, eExpenseCurrency, eExpenseMode, int,
                        platform::Ref<platform::GameObject>) override {}
        void Show() override {}
        void Dispose() override {}
    };
    const auto foreign = std::make_shared<Foreign>();
    pool->Despawn(platform::Ref<IExpenseView>(foreign));
    // Taking the foreign view in would raise the count by one, and it could later be handed out as
    // a widget.
    EXPECT_EQ(pool->PoolSize(), ExpenseViewPool::kInitialPoolSize);
}

// Every icon the widget can ask for is authored in the shipped expense atlas.
TEST(ClientExpenseIconsTest, TheShippedAtlasHoldsEveryIconTheWidgetNames) {
    // The resource root is shared by the whole process. It is put back right after loading and
    // before the assertion, because a failed ASSERT leaves the test at once and later tests would
    // keep the changed root.
    const auto previous = platform::Resources::Root();
    platform::Resources::SetRoot(SALON_ASSETS_DIR);
    const auto atlas = platform::AssetLoader::LoadSpriteAtlas("sprites/ExpenseIcons");
    platform::Resources::SetRoot(previous);
    ASSERT_NE(atlas, nullptr);
    for (const char* name : {"icon_expense_money", "icon_expense_money_arrow", "icon_expense_reputation",
                             "icon_expense_reputation_arrow", "icon_global_reputation_gold"}) {
        // A plain EXPECT lets the loop go on, so one run names all missing icons.
        EXPECT_NE(atlas->GetSprite(name), nullptr) << name;
    }
}

}  // namespace
}  // namespace salon::rules
