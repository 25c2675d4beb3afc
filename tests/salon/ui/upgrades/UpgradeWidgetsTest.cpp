/*
 * Checks the upgrades menu from its info panel down to its filter, mostly through the whole menu
 * that UpgradesMenuRig builds. The info cases write records, put them in a zone, load levels and
 * open the menu, then compare the visible widgets as short strings. The filter test presses real
 * screen points and reads back which elements are still active. Only the percentage texts are
 * tested without a menu.
 */
#include <gtest/gtest.h>

#include "UpgradesMenuRig.h"
#include "platform/localization/Localization.h"
#include "platform/objects/GameObject.h"
#include "salon/ui/menus/upgrades/UpgradeTexts.h"

namespace upgradestest {
namespace {

using salon::ui::menus::upgrades::UpgradeableDataWidget;
using salon::ui::menus::upgrades::UpgradeTexts;

// Counts the one event the filter test is after; the rest stays with the recording base.
struct BeardSwitchCount : uitest::RecordingGameplayEvents {
    int beardSwitches = 0;
    void OnStyleBeardsSwitch() override { ++beardSwitches; }
};

// The data widgets shown, each as "own%" or "-" when its own percentage is hidden, then its tabs.
std::vector<std::string> DataWidgets(const UpgradesMenuRig& rig) {
    std::vector<std::string> shown;
    for (const auto& widget : rig.menu->infoWidget->DataWidgets()) {
        // A tab that is switched off adds nothing, so "- 5.0% 2.0%" means a hidden own percentage
        // and two visible tabs.
        std::string line =
            widget->percentageImage->gameObject()->activeSelf() ? widget->percentageLabel->text : "-";
        for (const auto& tab : widget->categoryWidgets)
            if (tab->gameObject()->activeSelf()) line += " " + tab->percentageLabel->text;
        shown.push_back(line);
    }
    return shown;
}

struct InfoCase {
    const char* name;
    std::vector<std::string> ids;    // in info order; a leading '*' marks an upgrade with an icon
    std::vector<std::string> shown;  // with the upgrades at levels 5, 2, 3, 4, ...
    float padding;
};

class ZoneInfo : public ::testing::TestWithParam<InfoCase> {};

// Records are completed before the zone is made, and levels are loaded before the menu opens, so
// the first display already has the final values.
TEST_P(ZoneInfo, GroupsCategoryUpgradesUnderTheirFamily) {
    const InfoCase& c = GetParam();
    UpgradesMenuRig rig;
    std::vector<std::string> ids;
    for (std::size_t i = 0; i < c.ids.size(); ++i) {
        // The star is cut off before the id is used: "*SPEED" becomes upgrade SPEED with icon
        // icon_SPEED. An id must not be empty, since its first character is read.
        const bool icon = c.ids[i].front() == '*';
        const std::string id = icon ? c.ids[i].substr(1) : c.ids[i];
        auto record = rig.Upgrade(id, 10);
        record->infoOrder = static_cast<int>(i);
        if (icon) record->dataIconName = "icon_" + id;
        ids.push_back(id);
    }
    const auto chair = rig.Zone("chair_1", ids);
    // With the rig's multiplier of 1 the percentages equal the levels. In GeneralWithCategories
    // the general upgrade's 5 is added to 2, 3 and 4, which gives 7.0%, 8.0% and 9.0%. A fifth
    // upgrade would start again at level 5.
    const int levels[] = {5, 2, 3, 4};
    for (std::size_t i = 0; i < ids.size(); ++i)
        chair->Upgrades()->Find(ids[i])->Load({ids[i], levels[i % 4]});
    rig.Open(chair);
    EXPECT_EQ(DataWidgets(rig), c.shown);
    EXPECT_FLOAT_EQ(rig.menu->infoWidget->flowLayoutGroup->paddingLeft, c.padding);
}

// The name given to each case becomes part of its test name, so it must be unique and hold only
// letters, digits and underscores. The padding is 20 where category tabs are shown and 60 where
// there are none.
INSTANTIATE_TEST_SUITE_P(
    UpgradeWidgets, ZoneInfo,
    ::testing::Values(
        // The general bonus is added to each category's own.
        InfoCase{"GeneralWithCategories",
                 {"*CHAIR_GENERAL", "CHAIR_BASIC", "CHAIR_ADVANCED", "CHAIR_ELABORATE"},
                 {"- 7.0% 8.0% 9.0%"},
                 20},
        // Without a general upgrade the first one is a category tab of its own, showing only its bonus.
        InfoCase{"CategoriesWithoutGeneral", {"*CHAIR_BASIC", "CHAIR_ADVANCED"}, {"- 5.0% 2.0%"}, 20},
        InfoCase{"NoCategories", {"*SPEED", "*PRICE"}, {"5.0%", "2.0%"}, 60}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UpgradeWidgetsTest, PercentagesShowOneDecimalUpTo99) {
    auto localization = std::make_shared<platform::Localization>();
    ASSERT_TRUE(localization->SwitchLanguage(platform::LanguageCode::EN));
    // 99 still has its decimal while 150 is written without one. The same text is expected when
    // there is no localization at all.
    const std::pair<float, const char*> cases[] = {{50, "50.0%"}, {99, "99.0%"}, {150, "150%"}, {0, "0.0%"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(UpgradeTexts::Percentage(localization.get(), value), text) << value;
        EXPECT_EQ(UpgradeTexts::Percentage(nullptr, value), text) << value;
    }
    EXPECT_EQ(UpgradeTexts::NextBonus(localization.get(), 2.5f), "+2.5%");
}

TEST(UpgradeWidgetsTest, TheFilterShowsHairOrBeardUpgradesAndReportsEachBeardsPress) {
    UpgradesMenuRig rig;
    auto events = std::make_shared<BeardSwitchCount>();
    // Injected before the menu opens, so the count covers every press made below.
    rig.menu->upgradesDisplayerWidget->filterWidget->InjectGameplayEvents(events);
    rig.Upgrade("HAIR_SPEED", 10, "Hair");
    rig.Upgrade("BEARD_SPEED", 10, "Beard");
    rig.Upgrade("QUEUE", 10, "Queue");
    const auto chair = rig.Zone("chair_1", {"HAIR_SPEED", "BEARD_SPEED", "QUEUE"});
    rig.Open(chair);
    // Reads the list afresh at each call, since a press changes which elements are active. QUEUE
    // belongs to neither family and is expected under both filters.
    const auto shownIds = [&] {
        std::vector<std::string> ids;
        for (const auto& element : rig.Elements())
            if (element->gameObject()->activeSelf()) ids.push_back(element->Zone()->ID());
        return ids;
    };
    EXPECT_EQ(shownIds(), (std::vector<std::string>{"HAIR_SPEED", "QUEUE"}));

    // A frame runs while the button is down and two more after it is released, so press and
    // release are seen as separate states.
    const auto press = [&](platform::Vector2 at) {
        rig.ui.engine.input().MoveMouse(at);
        rig.ui.engine.input().PressMouseButton(0);
        rig.ui.engine.Step(0.05f);
        rig.ui.engine.input().ReleaseMouseButton(0);
        rig.ui.Steps(2);
    };
    // The filter bar covers y 1300 to 1400 and its beards half x 500 to 1000, so this is the
    // middle of that button; 250 below is the middle of the haircuts half.
    press({750, 1350});
    press({750, 1350});
    EXPECT_EQ(events->beardSwitches, 2) << "also when already active";
    EXPECT_EQ(shownIds(), (std::vector<std::string>{"BEARD_SPEED", "QUEUE"}));
    EXPECT_TRUE(rig.menu->upgradesDisplayerWidget->filterWidget->beardsFilterButton->IsActivated());

    press({250, 1350});
    EXPECT_EQ(shownIds(), (std::vector<std::string>{"HAIR_SPEED", "QUEUE"}));
    EXPECT_EQ(events->beardSwitches, 2);
}

}  // namespace
}  // namespace upgradestest
