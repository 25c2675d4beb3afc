/*
 * Tests the styles system as a whole: grouping by type, lookups, announcing new styles, and saving
 * levels into a fresh system. The fixture adds two hair and two beard records, and since
 * controllers are made in Initialize, each test can still change the table before calling it.
 * Announcements pass from the system through the NewStyles fake, which asks each style for its
 * unlock state and checked mark. Persistence goes through a separate service that reads and writes
 * levels by style id.
 */
#include <gtest/gtest.h>

#include "platform/log/LogCapture.h"
#include "salon/rules/styles/StyleFakes.h"

namespace styletest {
namespace {

// Reduces a list to its ids in order, so that one comparison checks both content and order.
std::vector<std::string> Ids(const IStylesSystem::StyleList& list) {
    std::vector<std::string> ids;
    for (const auto& style : list) ids.push_back(style->ID());
    return ids;
}

struct StylesSystemTest : ::testing::Test {
    StylesRig rig;

    // STYLE_HAIR_02 is added before STYLE_HAIR_01, so a system that sorted by id would fail the
    // order test. One style of each type is unlocked from the start.
    StylesSystemTest() {
        rig.records->Add("STYLE_HAIR_02", "Hair", true);
        rig.records->Add("STYLE_BEARD_01", "Beard", true);
        rig.records->Add("STYLE_HAIR_01", "Hair");
        rig.records->Add("STYLE_BEARD_02", "Beard");
    }
};

TEST_F(StylesSystemTest, InitializeGroupsTheStylesByTypeInTableOrder) {
    rig.system->Initialize();
    const auto& styles = rig.system->Styles();
    ASSERT_EQ(styles.size(), 2u);
    EXPECT_EQ(Ids(styles.at(eStyleType::Hair)), (std::vector<std::string>{"STYLE_HAIR_02", "STYLE_HAIR_01"}));
    EXPECT_EQ(Ids(styles.at(eStyleType::Beard)),
              (std::vector<std::string>{"STYLE_BEARD_01", "STYLE_BEARD_02"}));
    EXPECT_EQ(rig.system->Find(eStyleType::Hair, "STYLE_HAIR_02")->Level(), 0);
    EXPECT_EQ(rig.system->Find(eStyleType::Hair, "STYLE_HAIR_01")->Level(), -1);

    const auto unlocked =
        rig.system->Find(eStyleType::Beard, [](const StyleController& s) { return s.IsUnlocked(); });
    EXPECT_EQ(Ids(unlocked), (std::vector<std::string>{"STYLE_BEARD_01"}));

    rig.system->Dispose();
    EXPECT_TRUE(rig.system->Styles().empty());
}

TEST_F(StylesSystemTest, FindOfAnUnknownIdOrATypeWithoutStylesLogsAndAnswersNone) {
    // Removed before Initialize, so the system ends up with no group for beards at all.
    rig.records->byId.erase("STYLE_BEARD_01");
    rig.records->byId.erase("STYLE_BEARD_02");
    rig.system->Initialize();
    platform::LogCapture log;
    EXPECT_EQ(rig.system->Find(eStyleType::Hair, "STYLE_BEARD_01"), nullptr);
    EXPECT_TRUE(log.Contains("Style Hair of id STYLE_BEARD_01 not found!"));
    EXPECT_EQ(rig.system->Find(eStyleType::Beard, "STYLE_BEARD_01"), nullptr);
    EXPECT_TRUE(log.Contains("Style Beard of id STYLE_BEARD_01 not found!"));
    // The lookup by filter answers with an empty list for such a type.
    EXPECT_TRUE(rig.system->Find(eStyleType::Beard, IStylesSystem::Filter{}).empty());
}

TEST_F(StylesSystemTest, ANewStyleIsAnnouncedUntilChecked) {
    rig.system->Initialize();
    // The styles unlocked from the start are checked; the others need 0 reputation at level 0.
    EXPECT_TRUE(rig.system->IsStyleChecked(*rig.system->Find(eStyleType::Hair, "STYLE_HAIR_02")));
    const auto hair = rig.system->Find(eStyleType::Hair, "STYLE_HAIR_01");
    const auto beard = rig.system->Find(eStyleType::Beard, "STYLE_BEARD_02");
    EXPECT_TRUE(hair->IsStyleAvailableAndUnchecked());

    rig.system->TrySendNewStyleAvailableEvent();
    // Hair and beard are both new, yet one call sends one event, not one for each style.
    EXPECT_EQ(rig.announcements->count, 1);
    rig.system->SetStyleChecked(*hair);
    rig.system->TrySendNewStyleAvailableEvent();
    EXPECT_EQ(rig.announcements->count, 2) << "the beard is still new";
    rig.system->SetStyleChecked(*beard);
    rig.system->TrySendNewStyleAvailableEvent();
    // With both styles checked there is nothing left to announce, and the count does not move.
    EXPECT_EQ(rig.announcements->count, 2);
    rig.system->SetStyleChecked(*beard, false);
    EXPECT_FALSE(rig.system->IsStyleChecked(*beard));
}

TEST_F(StylesSystemTest, AStyleBehindReputationIsNotNew) {
    for (auto& [id, record] : rig.records->byId)
        std::const_pointer_cast<StyleStaticModel>(record)->neededReputation = {5, 10, 20};
    rig.system->Initialize();
    rig.system->TrySendNewStyleAvailableEvent();
    EXPECT_EQ(rig.announcements->count, 0);
    // Reputation is read at each call, so reaching the threshold is enough and the system needs no
    // second Initialize.
    rig.wallet->reputation = 5;
    rig.system->TrySendNewStyleAvailableEvent();
    EXPECT_EQ(rig.announcements->count, 1);
}

TEST_F(StylesSystemTest, LevelsSaveAndLoadIntoAFreshSystem) {
    rig.system->Initialize();
    // This style goes from locked, -1, to level 0; the beard below was unlocked at 0 and goes to
    // 1.
    rig.system->Find(eStyleType::Hair, "STYLE_HAIR_01")->LevelUp();
    rig.system->Find(eStyleType::Beard, "STYLE_BEARD_01")->LevelUp();
    StylesSystemPersistentModel saved = StylesSystemPersistenceService(rig.system).GeneratePersistentData();
    ASSERT_TRUE(saved.styles);
    // Locked styles are saved as well, with level -1.
    EXPECT_EQ(saved.styles->size(), 4u);
    EXPECT_EQ(saved.styles->at("STYLE_BEARD_02").level, -1);
    EXPECT_EQ(saved.styles->at("STYLE_BEARD_02").type, 1);

    (*saved.styles)["STYLE_GONE"] = {2, 0};      // no longer in the game data
    (*saved.styles)["STYLE_BEARD_02"] = {9, 1};  // above the maximum
    (*saved.styles)["STYLE_HAIR_02"] = {2, 7};   // a type with no styles
    // Shares the records but has its own controllers, so levels seen below come either from
    // construction or from the load.
    StylesRig fresh(rig.records);
    fresh.system->Initialize();
    StylesSystemPersistenceService persistence(fresh.system);
    // A null model is accepted and changes nothing.
    persistence.LoadPersistentData(nullptr);
    persistence.LoadPersistentData(&saved);

    EXPECT_EQ(fresh.system->Find(eStyleType::Hair, "STYLE_HAIR_01")->Level(), 0);
    EXPECT_EQ(fresh.system->Find(eStyleType::Beard, "STYLE_BEARD_01")->Level(), 1);
    // The saved 9 is lowered to the last level, 2, although this style was locked before the load.
    EXPECT_EQ(fresh.system->Find(eStyleType::Beard, "STYLE_BEARD_02")->Level(), 2);
    // The saved entry asks for level 2, but its type 7 has no group to look in, so the entry is
    // skipped.
    EXPECT_EQ(fresh.system->Find(eStyleType::Hair, "STYLE_HAIR_02")->Level(), 0) << "kept from construction";

    persistence.LoadPersistentData(&saved);
    StylesSystemPersistentModel empty;
    // Loading a model that was never filled does not reset the levels loaded before it.
    persistence.LoadPersistentData(&empty);
    EXPECT_EQ(fresh.system->Find(eStyleType::Beard, "STYLE_BEARD_01")->Level(), 1);
}

}  // namespace
}  // namespace styletest
