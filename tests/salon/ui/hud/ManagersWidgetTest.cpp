/*
 * Checks the managers badge: which of its two groups is shown for the managers hired, how it is
 * styled and what figure it prints. Stubs for the hired managers, their records and the shop are
 * bound into the rig's container, and the fixture keeps pointers to them. Each test changes a stub
 * or a widget field, calls Refresh and reads the widget's objects, because the badge is brought up
 * to date by that call.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "core/colors/ColorLibrary.h"
#include "modules/managers/Primary/IManagerService.h"
#include "modules/managers/Secondary/IManagerStaticModelsService.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "salon/rules/shop/IShopItemAvailabilityService.h"
#include "salon/ui/hud/HudRig.h"
#include "salon/ui/hud/ManagersWidget.h"

namespace salon::ui::hud {
namespace {

namespace mm = modules::managers;

// Knows only who is hired. The bonus and count queries answer 0, so a figure above the bare plus 1
// on the badge has to come from the records instead.
struct Hired : mm::Primary::IManagerService {
    std::set<std::string> hired;
    void Initialize() override {}
    void InitializeScene(mm::Secondary::IManagersView&) override {}
    void Dispose() override {}
    void Load(const mm::ManagerServicePersistentModel&) override {}
    mm::ManagerServicePersistentModel Save() const override { return {}; }
    void HireManager(const std::string& id) override { hired.insert(id); }
    float GetUnlockedManagerBonusByType(const std::string&) const override { return 0; }
    int GetUnlockedManagerCountByType(const std::string&) const override { return 0; }
    float GetManagerMaxBonusByType(const std::string&) const override { return 0; }
    bool HasManager(const std::string& id) const override { return hired.contains(id); }
};

struct Records : mm::Secondary::IManagerStaticModelsService {
    std::map<std::string, std::shared_ptr<const mm::ManagerStaticModel>> byId;
    // Adding an id again replaces its record, which is how the last test changes the first money
    // manager's value from 1 to 0.5.
    void Add(const std::string& id, float value) {
        auto record = std::make_shared<mm::ManagerStaticModel>();
        record->id = id;
        record->value = value;
        byId[id] = record;
    }
    std::shared_ptr<const mm::ManagerStaticModel> FindManagerStaticModel(
        const std::string& id) const override {
        const auto found = byId.find(id);
        // An unknown id gives null, not an empty record.
        return found == byId.end() ? nullptr : found->second;
    }
    std::map<std::string, std::shared_ptr<const mm::ManagerStaticModel>> GetManagerStaticModels()
        const override {
        return byId;
    }
};

struct Shop : rules::IShopItemAvailabilityService {
    // On offer means not yet owned: the widget's HasPack is expected to be the opposite of this
    // flag. It starts as true, so tests that leave it alone run without the pack.
    bool packOffered = true;
    bool ArePacksAvailables() const override { return packOffered; }
    bool IsAvailable(const std::string&) const override { return packOffered; }
};

// Two clearly different colors, so the label's color tells which library entry was used.
const platform::Color kWithPack{0.2f, 0.8f, 0.2f, 1};
const platform::Color kNoPack{0.9f, 0.9f, 0.9f, 1};

struct ManagersWidgetTest : ::testing::Test {
    hudtest::HudRig rig;
    std::shared_ptr<Hired> managers = std::make_shared<Hired>();
    std::shared_ptr<Records> records = std::make_shared<Records>();
    std::shared_ptr<Shop> shop = std::make_shared<Shop>();
    platform::Ref<ManagersWidget> widget;

    ManagersWidgetTest() {
        // The values differ so that the printed figure reveals its record: plus 1 they give 2,
        // 3.5, 5 and 9.
        records->Add("PROFITS_MANAGER_1", 1.0f);
        records->Add("PROFITS_MANAGER_2", 2.5f);
        records->Add("REPUTATION_MANAGER_1", 4.0f);
        records->Add("REPUTATION_MANAGER_2", 8.0f);
        auto colors = std::make_shared<core::ColorLibrary>();
        // The keys are the names the widget looks up, so they must match it exactly.
        colors->colors = {{"managers_with_pack", kWithPack}, {"managers_no_pack", kNoPack}};
        rig.container.Bind<mm::Primary::IManagerService>().FromInstance(
            std::shared_ptr<mm::Primary::IManagerService>(managers));
        rig.container.Bind<mm::Secondary::IManagerStaticModelsService>().FromInstance(
            std::shared_ptr<mm::Secondary::IManagerStaticModelsService>(records));
        rig.container.Bind<rules::IShopItemAvailabilityService>().FromInstance(
            std::shared_ptr<rules::IShopItemAvailabilityService>(shop));
        rig.container.Bind<core::IColorLibrary>().FromInstance(std::shared_ptr<core::IColorLibrary>(colors));

        // The widget is injected here, so each service above must be bound by now. Its sprites and
        // child objects are filled in afterwards, and Initialize runs once they are complete.
        widget = rig.Widget<ManagersWidget>("Managers");
        const auto object = widget->gameObject();
        widget->hasNoBonusBackgroundSprite = "badge_plain";
        widget->hasBonusBackgroundSprite = "badge_bonus";
        widget->moneyTabSprite = "tab_money";
        widget->reputationTabSprite = "tab_reputation";
        widget->moneyIconSprite = "icon_money";
        widget->reputationIconSprite = "icon_reputation";
        widget->oneManagerGroup = rig.Child<platform::ui::CanvasGroup>(object, "One");
        widget->bothManagerGroup = rig.Child<platform::ui::CanvasGroup>(object, "Both");
        widget->oneResourceTabImage =
            rig.Child<platform::ui::Image>(widget->oneManagerGroup->gameObject(), "Tab");
        widget->oneResourceIconImage =
            rig.Child<platform::ui::Image>(widget->oneManagerGroup->gameObject(), "Icon");
        widget->oneValueLabel = rig.Child<platform::ui::Text>(widget->oneManagerGroup->gameObject(), "Value");
        widget->bothBackgroundImage =
            rig.Child<platform::ui::Image>(widget->bothManagerGroup->gameObject(), "Bg");
        widget->bothValueLabel =
            rig.Child<platform::ui::Text>(widget->bothManagerGroup->gameObject(), "Value");
        widget->Initialize();
    }

    // Reads the group's own active flag, so the answer does not depend on the objects above it.
    bool OneShown() const { return widget->oneManagerGroup->gameObject()->activeSelf(); }
    bool BothShown() const { return widget->bothManagerGroup->gameObject()->activeSelf(); }
};

// With nobody hired both groups must be off after a refresh, and neither kind may be reported as
// present.
TEST_F(ManagersWidgetTest, WithNoManagerHiredNothingOfTheBadgeShows) {
    widget->Refresh();
    EXPECT_FALSE(OneShown());
    EXPECT_FALSE(BothShown());
    EXPECT_FALSE(widget->MoneyManager() || widget->ReputationManager());
}

TEST_F(ManagersWidgetTest, OneKindHiredShowsItsTabAndIconWithTheFirstMoneyManagersFigure) {
    // Each row hires the second manager of its kind, yet the figure stays that of the first money
    // manager. Had the hired manager's own record been used, the labels would read x9 and x3.5.
    const struct {
        const char* hired;
        const char* tab;
        const char* icon;
    } rows[] = {{"REPUTATION_MANAGER_2", "tab_reputation", "icon_reputation"},
                {"PROFITS_MANAGER_2", "tab_money", "icon_money"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.hired);
        // Replaces the whole set, so the manager of the previous row is gone and only one kind is
        // hired at a time.
        managers->hired = {row.hired};
        widget->Refresh();
        EXPECT_TRUE(OneShown());
        EXPECT_FALSE(BothShown());
        EXPECT_EQ(widget->oneResourceTabImage->sprite, row.tab);
        EXPECT_EQ(widget->oneResourceIconImage->sprite, row.icon);
        EXPECT_EQ(widget->oneValueLabel->text, "x2") << "PROFITS_MANAGER_1's value 1, plus 1";
    }
}

TEST_F(ManagersWidgetTest, BothKindsShowTheCombinedBadgeStyledByWhetherThePackIsOwned) {
    managers->hired = {"PROFITS_MANAGER_1", "REPUTATION_MANAGER_1"};
    // Only first managers are hired in both rows, so the change of figure comes from the pack
    // alone: with it the second money manager's value counts, 2.5 + 1 = 3.5, and without it the
    // first one's, 1 + 1 = 2.
    const struct {
        bool packOffered;
        const char* background;
        platform::Color color;
        const char* figure;
    } rows[] = {{false, "badge_bonus", kWithPack, "x3.5"}, {true, "badge_plain", kNoPack, "x2"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.packOffered);
        // The same widget is refreshed for both rows, so the second also checks that the pack's
        // styling is taken off again.
        shop->packOffered = row.packOffered;
        widget->Refresh();
        EXPECT_EQ(widget->HasPack(), !row.packOffered);
        EXPECT_FALSE(OneShown());
        EXPECT_TRUE(BothShown());
        EXPECT_EQ(widget->bothBackgroundImage->sprite, row.background);
        EXPECT_EQ(widget->bothValueLabel->color, row.color);
        EXPECT_EQ(widget->bothValueLabel->text, row.figure);
    }
}

TEST_F(ManagersWidgetTest, TheFigureIsValuePlusOneOrAPercentageInTheDevicesNumberFormat) {
    // A fraction is needed here: 0.5 prints as 1.5 when 1 is added and as 50 when shown as a
    // percentage. The x in front stays in both forms.
    records->Add("PROFITS_MANAGER_1", 0.5f);
    managers->hired = {"PROFITS_MANAGER_1"};
    widget->Refresh();
    EXPECT_EQ(widget->oneValueLabel->text, "x1.5");
    widget->showAsPercentage = true;
    widget->Refresh();
    EXPECT_EQ(widget->oneValueLabel->text, "x50");

    // A device language that writes a decimal comma.
    rig.localization->SetDeviceLanguage(platform::SystemLanguage::Spanish);
    // Back to the plain figure, since 50 has no decimal mark that could show the change of format.
    widget->showAsPercentage = false;
    widget->Refresh();
    EXPECT_EQ(widget->oneValueLabel->text, "x1,5");
}

}  // namespace
}  // namespace salon::ui::hud
