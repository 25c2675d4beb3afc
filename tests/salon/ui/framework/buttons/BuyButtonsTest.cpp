/*
 * Checks the price buttons against balances that the test sets by hand: whether a button can be
 * pressed, what its label says and which colour or sprite it takes. The fixture gathers the
 * services a button needs in a container, and MakeButton creates, wires, injects and initialises a
 * button in that order. Changing a balance notifies nobody, so tests call Refresh or SetValue to
 * have a button judge it again. The upgrade button is wired by hand in its tests because it has
 * parts of its own; the last of them feeds mouse input and small time steps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/assets/IAssetProvider.h"
#include "core/colors/ColorLibrary.h"
#include "platform/assets/Sprite.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "platform/localization/TestSheets.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestScene.h"
#include "salon/rules/currency/ICurrencyService.h"
#include "salon/ui/SetField.h"
#include "salon/ui/framework/buttons/BuyButton.h"
#include "salon/ui/framework/buttons/BuyDiscountButton.h"
#include "salon/ui/framework/buttons/BuyStyleButton.h"
#include "salon/ui/framework/buttons/UpgradeButton.h"

namespace salon::ui::framework {
namespace {

using platform::Color;
using platform::Ref;
using platform::ui::Text;
using uitest::SetField;

// Money and gems the test sets; spending is not the buttons' business.
class FakeCurrencies : public rules::ICurrencyService {
  public:
    // Written directly by the tests; a change reaches a button only when the button asks again.
    double money = 0;
    int gems = 0;
    double MoneyAmount() const override { return money; }
    int GemsAmount() const override { return gems; }
    int ReputationAmount() const override { return 0; }
    bool MaxReputationReached() const override { return false; }
    void Initialize() override {}
    void Dispose() override {}
    void AddMoney(double amount, const std::string&, rules::eCurrencyConcept) override { money += amount; }
    void SpendMoney(double, const std::string&, rules::eCurrencyConcept) override {}
    // The comparison includes equality, and the gems one below does too: owning exactly the price
    // is enough.
    bool CanAffordMoneyPrice(double price) const override { return price <= money; }
    void SpendGems(int) override {}
    bool CanAffordGemsPrice(int price) const override { return price <= gems; }
    void AddReputation(int, const std::string&, rules::eCurrencyConcept) override {}
    bool CanAffordReputationPrice(int) const override { return false; }
    void Save() override {}
    void Load() override {}
};

// Every sprite the style button asks for exists.
class AnySprite : public core::assets::IAssetProvider {
  public:
    bool UnloadResource(const std::string&) override { return false; }
    // Ignores the requested type and clean-up mode and returns a new sprite that carries the asked
    // name, so a test can recognise it by that name.
    std::shared_ptr<platform::Object> ProvideResource(const std::string& name, platform::AssetTypeTest, bool,
                                                      core::assets::CleanType) override {
        return std::make_shared<platform::Sprite>(name);
    }
};

// Four different colours, none of them white, so a label's colour tells both the currency and
// whether it is affordable, and cannot be mistaken for the fallback.
const Color kMoneyOn{0, 1, 0, 1};
const Color kMoneyOff{1, 0, 0, 1};
const Color kGemsOn{0, 0, 1, 1};
const Color kGemsOff{1, 0, 1, 1};

// A button with a price label under it, injected with the fake currencies, a colour library that holds the
// four price colours and English sheets with the upgrade texts.
class BuyButtonsTest : public ::testing::Test {
  public:
    BuyButtonsTest() {
        // Loads the sheet written below. If it failed, the title checks would compare against
        // missing texts, so the failure is reported here first.
        EXPECT_TRUE(localization->SwitchLanguage(platform::LanguageCode::EN));
        library->colors = {{BuyButton::kMoneyAvailable, kMoneyOn},
                           {BuyButton::kMoneyUnavailable, kMoneyOff},
                           {BuyButton::kGemsAvailable, kGemsOn},
                           {BuyButton::kGemsUnavailable, kGemsOff}};
        // The instances stay shared with the fixture, so a test can still change balances and
        // colours after a button has been injected.
        container.Bind<rules::ICurrencyService>().FromInstance(currencies);
        container.Bind<core::IColorLibrary>().FromInstance(library);
        container.Bind<platform::Localization>().FromInstance(localization);
        container.Bind<core::assets::IAssetProvider>().FromInstance(std::make_shared<AnySprite>());
        canvas = scene.AddCanvas("Canvas");
    }

    // Leaves `label` pointing at the newest button's price text; a test that makes several buttons
    // always reads the last one's.
    template <class T>
    Ref<T> MakeButton(const std::string& name) {
        auto object = scene.AddElement(canvas, name, {0, 0, 300, 100});
        auto button = object->AddComponent<T>();
        label = scene.AddElement(object, "Price", {0, 0, 300, 100}, false)->AddComponent<Text>();
        // The label is set before Initialize, so the button has it from the start.
        SetField(*button, "_valueLabel", label);
        container.Inject(button.Get());
        button->Initialize();
        return button;
    }

    // Declared before `localization`, whose initialiser writes the sheet through it. Members are
    // built in declaration order, so swapping the two would use an object that does not exist yet.
    platform::testing::TestSheets sheets;
    std::shared_ptr<platform::Localization> localization = std::make_shared<platform::Localization>(
        sheets.Write("EN", R"({"sheets": {"UI": {"UI_UPGRADE": "Upgrade", "UI_UPGRADE_MAX": "Max level"}}})")
            .Folder());
    std::shared_ptr<FakeCurrencies> currencies = std::make_shared<FakeCurrencies>();
    std::shared_ptr<core::ColorLibrary> library = std::make_shared<core::ColorLibrary>();
    platform::DiContainer container;
    platform::ui::test::UiTestScene scene;
    Ref<platform::GameObject> canvas;
    Ref<Text> label;
};

TEST_F(BuyButtonsTest, AMoneyPriceIsOnlyInteractableWhenAffordableAndItsLabelSaysSo) {
    // One short of the price; adding 1 below gives exactly 1000, the smallest balance that affords
    // it.
    currencies->money = 999;
    const auto button = MakeButton<BuyButton>("Buy");
    button->SetValue(1000);
    EXPECT_EQ(button->Value(), 1000);
    // The label groups thousands, while Value() keeps the plain number.
    EXPECT_EQ(label->text, "1,000");
    EXPECT_FALSE(button->Interactable());
    EXPECT_EQ(label->color, kMoneyOff);

    currencies->money += 1;
    // The price stays as it was: Refresh alone compares it with the new balance and updates both
    // the state and the colour.
    button->Refresh();
    EXPECT_TRUE(button->Interactable());
    EXPECT_EQ(label->color, kMoneyOn);
}

TEST_F(BuyButtonsTest, AffordabilityComparesThePriceWithWhatIsOwnedLessThanOrEqual) {
    struct Row {
        BuyButton::eCurrencyType currency;
        double money;
        int gems;
        float price;
        bool affordable;
        Color colour;
    };
    // Each currency is checked against its own balance: 1e9 in money does not buy a price of 1
    // gem, and 5000 gems do not buy a price of 1 in money. The rows with 25 and 24 gems sit on
    // either side of the limit.
    const Row rows[] = {
        {BuyButton::eCurrencyType::GEMS, 0, 25, 25, true, kGemsOn},
        {BuyButton::eCurrencyType::GEMS, 0, 24, 25, false, kGemsOff},
        {BuyButton::eCurrencyType::GEMS, 1e9, 0, 1, false, kGemsOff},
        {BuyButton::eCurrencyType::MONEY, 1000, 0, 1000, true, kMoneyOn},
        {BuyButton::eCurrencyType::MONEY, 0, 5000, 1, false, kMoneyOff},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.money << " / " << row.gems << " for " << row.price);
        currencies->money = row.money;
        currencies->gems = row.gems;
        const auto button = MakeButton<BuyButton>("Buy");
        // Set before SetValue, which judges the price in the currency it finds. Tests that leave
        // it out get money, as the expected colours show.
        button->currencyType = row.currency;
        button->SetValue(row.price);
        EXPECT_EQ(button->Interactable(), row.affordable);
        EXPECT_EQ(label->color, row.colour);
    }
}

TEST_F(BuyButtonsTest, WithoutALibraryColourThePriceIsWhite) {
    // Money of 5 against a price of 10 would otherwise give the unavailable colour, so white can
    // only be the fallback.
    library->colors.clear();
    currencies->money = 5;
    const auto button = MakeButton<BuyButton>("Buy");
    button->SetValue(10);
    EXPECT_EQ(label->color, Color::White());
}

TEST_F(BuyButtonsTest, TheDiscountButtonWritesBothPricesAndColoursOnlyTheCurrentOne) {
    currencies->money = 10;
    const auto button = MakeButton<BuyDiscountButton>("Discount");
    const auto before = scene.AddElement(canvas, "Before", {0, 0, 10, 10}, false)->AddComponent<Text>();
    // Grey is not one of the price colours, so any recolouring of the old price would show.
    before->color = Color{0.5f, 0.5f, 0.5f, 1};
    SetField(*button, "_valueWithoutDisccountLabel", before);
    // The first number is the price to pay, the second the one before the discount. Only the 50 is
    // compared with the 10 owned.
    button->SetValue(50, 100);
    EXPECT_EQ(label->text, "50");
    EXPECT_EQ(before->text, "100");
    EXPECT_FALSE(button->Interactable());
    EXPECT_EQ(label->color, kMoneyOff);
    EXPECT_EQ(before->color, (Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(BuyButtonsTest, TheStyleButtonShowsItsCurrencyIconAndOnlyAnAffordableOneTakesItsBackground) {
    struct Row {
        BuyButton::eCurrencyType currency;
        const char* icon;
        const char* background;
    };
    const Row rows[] = {{BuyButton::eCurrencyType::GEMS, "icon_gems_outline", "button_yellow_gradient"},
                        {BuyButton::eCurrencyType::MONEY, "icon_money", "button_green"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.icon);
        currencies->money = 3;
        currencies->gems = 3;
        const auto button = MakeButton<BuyStyleButton>("Style");
        // No Image is added here: AddElement already provides one unless its last argument is
        // false, as it is for the text labels.
        const auto icon =
            scene.AddElement(canvas, "Icon", {0, 0, 10, 10})->GetComponent<platform::ui::Image>();
        const auto background = button->gameObject()->GetComponent<platform::ui::Image>();
        SetField(*button, "_resourceButtonImage", icon);
        SetField(*button, "_background", background);
        // Stands for the look before the button is affordable, so the test can tell whether the
        // sprite was replaced.
        background->sprite = "button_disabled";
        button->currencyType = row.currency;
        // Both balances are 3, one short of 4 in either currency. The icon is set all the same, as
        // it depends on the currency and not on the balance.
        button->SetValue(4);
        EXPECT_FALSE(button->Interactable());
        EXPECT_EQ(icon->sprite, row.icon);
        EXPECT_EQ(background->sprite, "button_disabled") << "the disabled look stays";
        currencies->money = 4;
        currencies->gems = 4;
        // With 4 owned for a price of 4 the button becomes affordable, and only now takes the
        // background of its currency.
        button->Refresh();
        EXPECT_TRUE(button->Interactable());
        EXPECT_EQ(icon->sprite, row.icon);
        EXPECT_EQ(background->sprite, row.background);
        EXPECT_EQ(label->color, row.currency == BuyButton::eCurrencyType::GEMS ? kGemsOn : kMoneyOn);
    }
}

TEST_F(BuyButtonsTest, TheUpgradeButtonShowsThePriceUntilTheMaxLevel) {
    auto object = scene.AddElement(canvas, "Upgrade", {0, 0, 300, 100});
    const auto button = object->AddComponent<UpgradeButton>();
    // The group wraps the price, so switching its object off hides the price without touching the
    // title.
    const auto group =
        scene.AddElement(object, "Price", {0, 0, 300, 50}, false)->AddComponent<platform::ui::CanvasGroup>();
    const auto price = group->gameObject()->AddComponent<Text>();
    const auto title = scene.AddElement(object, "Title", {0, 50, 300, 50}, false)->AddComponent<Text>();
    SetField(*button, "_resourceGroup", group);
    SetField(*button, "_valueLabel", price);
    SetField(*button, "_upgradeLabel", title);
    container.Inject(button.Get());
    button->Initialize();

    // The fraction is not shown. As a float the value is 1234567.375, which gives 1,234,567
    // whether it is rounded or cut.
    button->SetValue(1234567.4f);
    EXPECT_EQ(title->text, "Upgrade");
    EXPECT_EQ(price->text, "1,234,567");
    EXPECT_TRUE(group->gameObject()->activeSelf());
    button->SetMaxLevel();
    EXPECT_EQ(title->text, "Max level");
    EXPECT_FALSE(group->gameObject()->activeSelf());
    // The maximum is not final: setting a price again brings the price group back.
    button->SetValue(10);
    EXPECT_TRUE(group->gameObject()->activeSelf());
}

// Held down, the upgrade button clicks again after half a second and then ever faster.
TEST_F(BuyButtonsTest, TheUpgradeButtonRepeatsWhileHeld) {
    // No labels are wired and no price is set, as only the clicks matter here.
    const auto button = scene.AddElement(canvas, "Upgrade", {0, 0, 200, 200})->AddComponent<UpgradeButton>();
    container.Inject(button.Get());
    button->Initialize();
    int clicks = 0;
    const auto heard = button->onClick.AddListener([&] { ++clicks; });
    // Lets one second pass without input, which must not produce a click.
    for (int i = 0; i < 100; ++i) scene.Step(0.01f);

    // The middle of the 200 by 200 button.
    scene.input().MoveMouse({100, 100});
    scene.input().PressMouseButton(0);
    // 0.02 s after the press, and 0.42 s after the next loop, still short of the half second.
    for (int i = 0; i < 2; ++i) scene.Step(0.01f);
    EXPECT_EQ(clicks, 1) << "the press clicks";
    for (int i = 0; i < 40; ++i) scene.Step(0.01f);
    EXPECT_EQ(clicks, 1) << "nothing more before half a second";
    // Reaches 0.57 s of holding, just past the half second, so exactly one repeat has come.
    for (int i = 0; i < 15; ++i) scene.Step(0.01f);
    EXPECT_EQ(clicks, 2);
    // Two more seconds. Repeating every 0.2 s would add 10 clicks to the 2 so far and stop at 12,
    // so more than 12 proves a shorter interval.
    for (int i = 0; i < 200; ++i) scene.Step(0.01f);
    EXPECT_GT(clicks, 12) << "faster than every 0.2 s";
    scene.MouseUp();
    // Remembered after the release, so the second that follows must leave the count as it is.
    const int released = clicks;
    for (int i = 0; i < 100; ++i) scene.Step(0.01f);
    EXPECT_EQ(clicks, released) << "nothing after the release";
}

}  // namespace
}  // namespace salon::ui::framework
