/*
 * Checks how the combat log filters its entries, what lookups return for missing data and how a
 * refresh reports its outcome. The fixture installs the combat log bindings into a template game,
 * then resolves the system and its warehouse from the same container, so entries registered by the
 * fixture are the ones FindEntries searches. The refresh test scripts replies and runs frames; the
 * other two need no reply.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework_extras/TemplateServerRig.h"
#include "framework_extras/systems/CombatLogEntry.h"
#include "framework_extras/systems/CombatLogSystem.h"
#include "framework_extras/wiring/DiCombatLogInstaller.h"
#include "platform/log/LogCapture.h"

namespace framework_extras::systems {
namespace {

class CombatLogTest : public ::testing::Test {
  public:
    CombatLogTest()
        : rig(templatetest::TemplateGameOptions([](platform::DiContainer& c) {
              wiring::DiCombatLogInstaller combatLog;
              c.Install(combatLog);
          })) {
        rig.Frame();
        system = rig.container->Resolve<ICombatLogSystem>();
        entries = rig.container->Resolve<data::gamedata::IWarehouse<ICombatLogEntry>>();
        // The two flags are victory and then defense. "f3" repeats "f2" except for the capital
        // letter, which exposes a context match that ignores case.
        Add("f1", "arena", true, false);
        Add("f2", "arena", false, false);
        Add("f3", "Arena", false, false);
        Add("f4", "arena", false, true);
        Add("f5", "raid", true, true);
    }

    // Takes an entry from the container's factory, fills a record completely, attaches it and only
    // then registers the entry under the record's id.
    void Add(const std::string& id, const std::string& context, bool victory, bool defense) {
        auto entry = rig.container->Resolve<wiring::CombatLogEntryFactory>()->Create();
        auto record = std::make_shared<CombatLogEntryDynamicModel>();
        record->id = id;
        record->context = context;
        record->isVictory = victory;
        record->isDefense = defense;
        entry->AssociateWith(record);
        entries->Register(id, entry);
    }

    servertest::ServerLayerRig rig;
    std::shared_ptr<ICombatLogSystem> system;
    std::shared_ptr<data::gamedata::IWarehouse<ICombatLogEntry>> entries;
};

TEST_F(CombatLogTest, FindEntriesKeepsTheEntriesThatPassAllThreeFilters) {
    struct Row {
        std::optional<std::string> context;
        EVictoryFilter victory;
        ETypeFilter type;
        std::vector<std::string> ids;
    };
    // The filters are combined with "and": "arena" matches f1, f2 and f4, Defeat drops f1, and
    // Attack drops f4, which leaves f2. A missing context and an empty one both mean no context
    // filter, and results are expected in the order of registration.
    const std::vector<Row> rows = {
        {std::nullopt, EVictoryFilter::None, ETypeFilter::None, {"f1", "f2", "f3", "f4", "f5"}},
        {"", EVictoryFilter::None, ETypeFilter::None, {"f1", "f2", "f3", "f4", "f5"}},
        {"arena", EVictoryFilter::Defeat, ETypeFilter::Attack, {"f2"}},  // "Arena" differs in case
        {"arena", EVictoryFilter::None, ETypeFilter::Defense, {"f4"}},
        {std::nullopt, EVictoryFilter::Victory, ETypeFilter::None, {"f1", "f5"}},
        {std::nullopt, EVictoryFilter::Victory, ETypeFilter::Defense, {"f5"}},
        {"duel", EVictoryFilter::None, ETypeFilter::None, {}},
    };
    for (const Row& row : rows) {
        std::vector<std::string> ids;
        for (const auto& entry : system->FindEntries(row.context, row.victory, row.type))
            ids.push_back(entry->Id());
        EXPECT_EQ(ids, row.ids) << row.context.value_or("(none)") << " " << static_cast<int>(row.victory)
                                << " " << static_cast<int>(row.type);
    }
}

TEST_F(CombatLogTest, LookupsOfWhatAnEntryLacksGiveDefaults) {
    CombatLogEntry entry;
    entry.Data->id = "f9";
    entry.Data->resourceDeltas = {{"gold", -30}};
    entry.Data->opponentClanVisuals = {{"flag", "red"}};
    EXPECT_EQ(entry.GetResourceDelta("gold"), -30);
    EXPECT_EQ(entry.GetResourceDelta("gems"), 0);
    EXPECT_EQ(entry.GetItemDelta("sword"), 0);
    // Starts after the delta lookups, so the count covers only the two visual lookups: "flag" is
    // found and adds nothing, "badge" is missing and adds the one warning.
    platform::LogCapture log;
    EXPECT_EQ(entry.GetOpponentClanVisual("flag"), "red");
    EXPECT_EQ(entry.GetOpponentClanVisual("badge"), "");
    EXPECT_EQ(log.Count(platform::LogType::Warning), 1);
    EXPECT_TRUE(log.Contains("No visual element badge found in combat log entry f9 for the opponents clan."));
}

TEST_F(CombatLogTest, RefreshReportsTheReplysOutcome) {
    std::vector<bool> outcomes;
    rig.Reply("CombatLog/RefreshData", R"({"result":1,"player":{"elo":1234}})");
    system->RefreshData([&](bool ok) { outcomes.push_back(ok); });
    // Waits for the first outcome before the second reply is scripted, so each reply meets its own
    // call.
    rig.FramesUntil([&] { return outcomes.size() == 1; });
    rig.Reply("CombatLog/RefreshData", R"({"result":2,"errorCode":1601})");
    system->RefreshData([&](bool ok) { outcomes.push_back(ok); });
    rig.FramesUntil([&] { return outcomes.size() == 2; });
    EXPECT_EQ(outcomes, (std::vector<bool>{true, false}));
    // Read after the failed refresh too, so the value from the first reply has survived it.
    EXPECT_EQ(rig.User()->elo.Value(), 1234) << "the reply updates the live account";
}

}  // namespace
}  // namespace framework_extras::systems
