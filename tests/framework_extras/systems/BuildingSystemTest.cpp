/*
 * Tests the building system from its start-up through its operations to the checks it makes when a
 * reply arrives. An operation is decided by the local engine: a refusal returns a code and goes no
 * further, while a success changes the account and records at once and queues a call. The reply
 * does not undo or repeat that change; it decides whether a resource event or an error is
 * recorded. Many tests therefore edit the shared record between the operation and the delivery, to
 * choose what state the reply check will find.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/ServerLayerRigJson.h"
#include "framework_extras/systems/BuildingRig.h"
#include "platform/log/LogCapture.h"

namespace framework_extras::systems {
namespace {

using namespace buildingtest;

TEST(BuildingSystem, InitDrivesTheEngineWithTheGameDataRecordsThemselves) {
    BuildingRig rig;
    const auto& engine = *rig.system->Controller();
    // These two checks compare pointers, not contents. The engine has to work on the shared
    // records, since later tests change a record or template and expect the engine to see it
    // without a copy step.
    EXPECT_EQ(engine.buildings_templates.at("mill"), rig.server.StaticData()->GetBuilding("mill"));
    EXPECT_EQ(engine.buildings_data.at("MAIN_BUILDING"), rig.State("MAIN_BUILDING"));
    EXPECT_EQ(engine.QuantityOf("MAIN_BUILDING"), 1);
    ASSERT_EQ(rig.system->buildings.size(), 1u);
    EXPECT_EQ(rig.system->buildings[0], rig.registry->Find(std::optional<std::string>("MAIN_BUILDING")));
    EXPECT_NE(engine.resources->GetDefinition("time"), nullptr);
    EXPECT_EQ(rig.system->GetPremiumForResource("time", 3600), 360);
    // The same system is also used through the price interface, here at the low end of the range:
    // 10 s for 1 gem.
    const data::account::IPremiumPriceSource& port = *rig.system;
    EXPECT_EQ(port.GetPremiumForResource("time", 10), 1);
}

// Each operation copies the server clock and the account into the engine first (the account holds the
// only wood there is), runs it there, applies its effect locally and sends one call.
TEST(BuildingSystem, EachOperationSyncsRunsLocallyAndSendsOneCallWithItsParameters) {
    struct Case {
        const char* name;
        bool withMainBuilding;
        // Runs after the account is set to 10 wood and is followed by another Init, so records
        // added here are known to the engine. Null means that the rig is used as built.
        std::function<void(BuildingRig&)> prepare;
        // Gives the engine's code, 200 for success, except for a collect, which gives the amount
        // collected.
        std::function<int(BuildingSystem&)> run;
        const char* route;
        // Written as key=value and split at the first equals sign.
        std::vector<std::string> parameters;  // besides "Time"
        int woodAfter;                        // of the 10 the account held
        int xpAfter;  // the operation record's experience (an instant creation records none)
    };
    // The wood column follows from 10 in the account and a price of 10 per mill level: a paid
    // creation or upgrade leaves 0, a free one leaves 10, and a cancel refunds 10 to reach 20.
    // Completing level 1 gives 101 experience, whether by a due finish or instantly. The main
    // building costs nothing, so its cases keep the 10.
    const std::vector<Case> cases = {
        {"create",
         true,
         nullptr,
         [](auto& s) { return s.Create("m1", "mill", true); },
         "BuildingService/Create",
         {"templateId=mill", "Id=m1"},
         0,
         0},
        {"create the main building",
         false,
         nullptr,
         [](auto& s) { return s.Create(s.GetNewBuildingId("MAIN_BUILDING"), "MAIN_BUILDING", true); },
         "/BuildingService/CreateMainBuilding",
         {},
         10,
         0},
        {"create the main building instantly",
         false,
         nullptr,
         [](auto& s) { return s.CreateInstantly("MAIN_BUILDING", "MAIN_BUILDING", true); },
         "/BuildingService/CreateInstantly",
         {"templateId=MAIN_BUILDING", "Id=MAIN_BUILDING"},
         10,
         0},
        {"create for free",
         true,
         nullptr,
         [](auto& s) { return s.Create("m1", "mill", false); },
         "BuildingService/Create",
         {"templateId=mill", "Id=m1"},
         10,
         0},
        {"upgrade",
         true,
         [](auto& r) { r.AddRecord("m1", "mill", 0, false); },
         [](auto& s) { return s.Build("m1", 0, true); },
         "/BuildingService/LevelUp",
         {"Id=m1"},
         0,
         0},
        {"upgrade for free",
         true,
         [](auto& r) { r.AddRecord("m1", "mill", 0, false); },
         [](auto& s) { return s.Build("m1", 0, false); },
         "/BuildingService/LevelUp",
         {"Id=m1"},
         10,
         0},
        {"upgrade instantly",
         true,
         [](auto& r) { r.AddRecord("m1", "mill", 0, false); },
         [](auto& s) { return s.BuildInstantly("m1", 0, false); },
         "/BuildingService/LevelUpInstantly",
         {"Id=m1"},
         10,
         101},
        {"cancel",
         true,
         [](auto& r) { r.AddRecord("m1", "mill", 0, true); },
         [](auto& s) { return s.CancelBuild("m1"); },
         "/BuildingService/CancelLevelUp",
         {"Id=m1"},
         20,
         0},
        {"finish",
         true,
         [](auto& r) {
             // The build started at the rig's start and lasts 10 s, so the wait makes it exactly
             // due. The instant finish below needs no such wait.
             r.AddRecord("m1", "mill", 0, true);
             r.Wait(10);
         },
         [](auto& s) { return s.FinishBuild("m1", true); },
         "/BuildingService/FinishLevelUp",
         {"Id=m1"},
         10,
         101},
        {"finish instantly",
         true,
         [](auto& r) { r.AddRecord("m1", "mill", 0, true); },
         [](auto& s) { return s.FinishBuildInstantly("m1", false); },
         "/BuildingService/FinishLevelUpInstantly",
         {"Id=m1"},
         10,
         101},
        {"collect",
         true,
         [](auto& r) { r.AddRecord("m1", "mill", 1, false); },
         [](auto& s) { return s.CollectResources("m1"); },
         "/BuildingService/Collect",
         {"Id=m1"},
         10,
         0},
        {"boost",
         true,
         [](auto& r) { r.AddRecord("m1", "mill", 1, false); },
         [](auto& s) { return s.BoostProduction("m1"); },
         "/BuildingService/Boost",
         {"Id=m1"},
         10,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig per case keeps the request count and the account free of the previous case.
        BuildingRig rig(c.withMainBuilding);
        rig.server.User()->SetResources({{"wood", 10}});  // the engine still holds none of it
        if (c.prepare) {
            c.prepare(rig);
            // The constructor's Init ran before the record existed; without this second one the
            // engine would refuse m1 as an unknown id.
            rig.system->Init();
        }
        rig.server.Reply(c.route, kOk);
        // Read before the operation, so that it can be compared with both the time copied into the
        // engine and the "Time" parameter sent.
        const int now = rig.serverTime->GetServerTimestamp();
        const int result = c.run(*rig.system);
        EXPECT_EQ(rig.system->Controller()->time, now);
        rig.Deliver(c.route);
        ASSERT_EQ(rig.server.SentTo(c.route).size(), 1u);
        // Counts requests to all routes, so a stray call elsewhere fails the case too.
        EXPECT_EQ(rig.server.http->Sent().size(), 1u) << "one call and nothing else";
        auto parameters = rig.server.ParametersSentTo(c.route).at(0);
        EXPECT_EQ(parameters["Time"], std::to_string(now));
        for (const auto& expected : c.parameters) {
            const auto split = expected.find('=');
            const std::string key = expected.substr(0, split);
            EXPECT_EQ(parameters[key], expected.substr(split + 1)) << key;
        }
        // The main building's own route carries neither an id nor a template. Other routes carry
        // the id, and the template goes along just with the creating ones.
        EXPECT_EQ(parameters.contains("Id"), std::string(c.route) != "/BuildingService/CreateMainBuilding");
        EXPECT_EQ(parameters.contains("templateId"),
                  std::string(c.route).find("Create") != std::string::npos &&
                      std::string(c.route) != "/BuildingService/CreateMainBuilding");
        EXPECT_EQ(rig.Account("wood"), c.woodAfter);
        EXPECT_EQ(rig.hero->Data->xp.Value(), c.xpAfter);
        // The collected amount is 0 in this case, because the mill last produced at the rig's
        // start and no time has passed.
        if (std::string(c.route) != "/BuildingService/Collect") {
            EXPECT_EQ(result, 200);
        }
    }
}

TEST(BuildingSystem, RefusalsReturnTheEngineCodeChangeNothingAndSendNothing) {
    struct Case {
        const char* name;
        std::function<int(BuildingSystem&)> run;
        int code;
    };
    // The cases share one rig on purpose: a refusal that changed anything would show in the later
    // cases or in the totals at the end.
    BuildingRig rig;
    rig.AddRecord("m1", "mill", 0, false);
    rig.system->Init();
    // 5 wood is below the price of 10. The first case still gets 215 and not 201, so the used id
    // is noticed before the missing wood. An unknown id gives 213, but the collecting calls return
    // an amount and so answer 0.
    rig.server.User()->SetResources({{"wood", 5}});
    const std::vector<Case> cases = {
        {"create under a used id", [](auto& s) { return s.Create("m1", "mill", true); }, 215},
        {"create without the wood", [](auto& s) { return s.Create("m2", "mill", true); }, 201},
        {"upgrade without the wood", [](auto& s) { return s.Build("m1", 0, true); }, 201},
        {"cancel an unknown id", [](auto& s) { return s.CancelBuild("nope"); }, 213},
        {"finish an unknown id", [](auto& s) { return s.FinishBuild("nope", true); }, 213},
        {"finish instantly an unknown id", [](auto& s) { return s.FinishBuildInstantly("nope", true); }, 213},
        {"boost an unknown id", [](auto& s) { return s.BoostProduction("nope"); }, 213},
        {"collect from an unknown id", [](auto& s) { return s.CollectResources("nope"); }, 0},
        {"produce and collect from an unknown id",
         [](auto& s) { return s.ProduceAndCollectResources("nope"); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.run(*rig.system), c.code);
    }
    // A boost the engine refuses because the building is boosted already.
    rig.State("m1")->bIsBoosted = 1;
    // Starting the boost now keeps it within its 600 s, so it still counts as running when the
    // second one is asked for.
    rig.State("m1")->boostStartTime = rig.serverTime->GetServerTimestamp();
    EXPECT_EQ(rig.system->BoostProduction("m1"), 202);
    // Gives a wrongly queued call the time to leave before the list of requests is checked.
    rig.server.Frame(10);
    EXPECT_TRUE(rig.server.http->Sent().empty());
    EXPECT_EQ(rig.Account("wood"), 5);
    EXPECT_EQ(rig.Account("gems"), 50);
    // The main building and m1; the refused m2 was not added.
    EXPECT_EQ(rig.system->buildings.size(), 2u);
}

TEST(BuildingSystem, ReplyChecksReportTheMovedResourcesOnlyWhenTheStateAgrees) {
    BuildingRig rig;
    rig.server.Reply("BuildingService/Create", kOk);
    ASSERT_EQ(rig.system->Create("m1", "mill", true), 200);
    // Must come after Create and before the frames run, because the check reads the record when
    // the reply is handled.
    rig.State("m1")->level = 0;  // what the server's state shows of a new building
    rig.Deliver("BuildingService/Create");
    EXPECT_EQ(rig.ResourceEvents(), std::vector<std::string>{"-10 wood Build/Mill"});

    // The upgrade's reply shows the old level: no analytics, nothing else changes.
    rig.server.Reply("/BuildingService/LevelUp", kOk);
    // Ends the construction so that the engine accepts an upgrade from level 0. The level is then
    // left at 0, which is why the reply check finds no upgrade and the event count stays at 1.
    rig.State("m1")->bIsBuilding = 0;
    ASSERT_EQ(rig.system->Build("m1", 0, true), 200);
    rig.Deliver("/BuildingService/LevelUp");
    EXPECT_EQ(rig.ResourceEvents().size(), 1u);
    // Both operations were paid when called: 100 - 10 - 10.
    EXPECT_EQ(rig.Account("wood"), 80);
    EXPECT_TRUE(rig.Errors().empty());
}

TEST(BuildingSystem, FailedCallsAreReportedAsAnalyticsErrorsAndKeepTheLocalChange) {
    BuildingRig rig;
    rig.AddRecord("m2", "mill", 2, false);
    rig.AddRecord("m3", "mill", 0, true);
    rig.system->Init();
    rig.server.Reply("BuildingService/Create", kFailed);
    rig.server.Reply("/BuildingService/LevelUp", kFailed);
    rig.server.Reply("/BuildingService/CancelLevelUp", kFailed);
    EXPECT_EQ(rig.system->Create("m1", "mill", true), 200);
    rig.Deliver("BuildingService/Create");
    // The mill's levels use indexes 0 to 2, so going from 2 to 3 needs an entry at index 3. The
    // three lists run in parallel and have to grow together. Changing the template after Init
    // works because the engine holds this same object.
    rig.mill->build_cost_1.push_back(10);  // a fourth level for the upgrade from 2
    rig.mill->build_resource_1.push_back("wood");
    rig.mill->build_duration.push_back(10);
    EXPECT_EQ(rig.system->Build("m2", 2, true), 200);
    rig.Deliver("/BuildingService/LevelUp");
    EXPECT_EQ(rig.system->CancelBuild("m3"), 200);
    rig.Deliver("/BuildingService/CancelLevelUp");
    // The errors appear in the order of delivery. A failed upgrade is reported under the
    // creation's name, and its text gives the target level, 3, not the level 2 it started from.
    EXPECT_EQ(
        rig.Errors(),
        (std::vector<std::string>{
            "BUILDING_CREATE_FAILED: Failed to create building of type mill with error code 216",
            "BUILDING_CREATE_FAILED: Failed to upgrade building m2(mill) to level 3 with error code 216",
            "BUILDING_CANCEL_FAILED: Failed to cancel construction of building m3(mill) with error code "
            "216"}));
    EXPECT_TRUE(rig.system->Controller()->GetData("m1"));
    EXPECT_EQ(rig.State("m2")->bIsBuilding, 1);
    // The two payments and the refund all stand although the server refused the calls; likewise m1
    // stays in the engine and m2 stays under construction.
    EXPECT_EQ(rig.Account("wood"), 100 - 10 - 10 + 10);
    EXPECT_TRUE(rig.ResourceEvents().empty());
}

// The refund of a cancel is capped by the resource's capacity, 100 wood here.
TEST(BuildingSystem, ACancelRefundIsCappedByCapacityAndAnUndefinedResourceIsSkipped) {
    struct Case {
        int accountBefore;
        int accountAfter;
    };
    // The refund is 40 wood and the cap applies to the sum: 30 + 40 is 70, 80 + 40 stops at 100,
    // and an account already at 120 comes down to 100.
    for (const Case& c : {Case{30, 70}, Case{80, 100}, Case{120, 100}}) {
        SCOPED_TRACE(c.accountBefore);
        BuildingRig rig;
        // Index 1 is the level that m1 is building, from 0 to 1, so these are the costs that the
        // cancel refunds.
        rig.mill->build_cost_1[1] = 40;
        rig.mill->build_resource_2[1] = "stone";  // the game data defines no stone
        rig.mill->build_cost_2[1] = 5;
        rig.AddRecord("m1", "mill", 0, true);
        rig.system->Init();
        rig.server.User()->SetResources({{"wood", c.accountBefore}});
        // Capturing has to begin before the cancel, which writes the message about the skipped
        // refund.
        platform::LogCapture log;
        EXPECT_EQ(rig.system->CancelBuild("m1"), 200);
        EXPECT_EQ(rig.Account("wood"), c.accountAfter);
        EXPECT_EQ(rig.Account("stone"), 0);
        EXPECT_TRUE(log.ContainsSubstring("refund of 5 stone skipped"));
    }
}

TEST(BuildingSystem, CancelAndFinishChecksReadTheLevelCapturedBeforeTheOperation) {
    BuildingRig rig;
    rig.AddRecord("m1", "mill", 1, true);
    rig.AddRecord("m2", "mill", 1, true);
    rig.system->Init();
    rig.server.User()->SetResources({{"wood", 50}});
    rig.server.Reply("/BuildingService/CancelLevelUp", kOk);
    ASSERT_EQ(rig.system->CancelBuild("m1"), 200);
    // The record changes after the cancel has returned, so the level it had at the call, 1, can no
    // longer be read from it when the reply arrives.
    rig.State("m1")->level = 0;  // the server steps the cancelled level back
    rig.Deliver("/BuildingService/CancelLevelUp");
    // A cancel is reported under the template id, "mill", whereas a creation uses the display
    // name, "Mill".
    EXPECT_EQ(rig.ResourceEvents(), std::vector<std::string>{"+10 wood Cancel/mill"});

    // m2 has been building since the rig's start and becomes due here.
    rig.Wait(10);
    rig.server.Reply("/BuildingService/FinishLevelUp", kOk);
    ASSERT_EQ(rig.system->FinishBuild("m2", true), 200);
    EXPECT_EQ(rig.hero->Data->xp.Value(), 102) << "the experience of level 2";
    // 50 plus the refund of 10 for m1; finishing m2 adds and takes nothing.
    EXPECT_EQ(rig.Account("wood"), 60) << "a finish records no cost";
    rig.Deliver("/BuildingService/FinishLevelUp");
    EXPECT_EQ(rig.ResourceEvents().size(), 1u) << "a finish moves no resources to report";
}

TEST(BuildingSystem, TwoOperationsBeforeAnyReplyAreSentInOrderAndEachReplyIsCheckedAsItArrives) {
    BuildingRig rig;
    // One reply is queued for each of the two calls.
    rig.server.Reply("BuildingService/Create", kOk);
    rig.server.Reply("BuildingService/Create", kOk);
    ASSERT_EQ(rig.system->Create("m1", "mill", true), 200);
    ASSERT_EQ(rig.system->Create("m2", "mill", true), 200);
    // No frame has run yet, so both payments are local: 100 - 10 - 10.
    EXPECT_EQ(rig.Account("wood"), 80);
    // m1 is left as Create made it, so its reply check finds no finished level and records
    // nothing. The single event below belongs to m2.
    rig.State("m2")->level = 0;  // only the second shows the created level
    rig.Deliver("BuildingService/Create", 2);
    const auto sent = rig.server.ParametersSentTo("BuildingService/Create");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["Id"], "m1");
    EXPECT_EQ(sent[1]["Id"], "m2");
    EXPECT_EQ(rig.ResourceEvents(), std::vector<std::string>{"-10 wood Build/Mill"});
    EXPECT_EQ(rig.system->buildings.size(), 3u);
    EXPECT_TRUE(rig.registry->Find(std::optional<std::string>("m2")));
}

TEST(BuildingSystem, CollectSendsOneCallWhateverItCollectsAndProduceGoesFirst) {
    BuildingRig rig;
    auto record = rig.AddRecord("m1", "mill", 1, false);
    rig.system->Init();
    rig.server.Reply("/BuildingService/Produce", kOk);
    rig.server.Reply("/BuildingService/Collect", kOk);
    // An amount of 0 does not hold the calls back: both Produce and Collect are sent, in that
    // order.
    EXPECT_EQ(rig.system->ProduceAndCollectResources("m1"), 0) << "nothing produced yet";
    rig.Deliver("/BuildingService/Collect");
    const auto& sent = rig.server.http->Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].url, servertest::ServerLayerRig::RouteUrl("/BuildingService/Produce"));
    EXPECT_EQ(sent[1].url, servertest::ServerLayerRig::RouteUrl("/BuildingService/Collect"));

    for (const bool produceWhenFull : {true, false}) {
        SCOPED_TRACE(produceWhenFull);
        rig.mill->produce_when_full = produceWhenFull;
        // One hour at 60 gold an hour gives 60, which fits in the store of 100. The mill therefore
        // never fills, and both settings of produce_when_full give the same amount.
        record->lastProductionTime = rig.serverTime->GetServerTimestamp() - 3600;
        record->storedResources = 0;
        // Drops the event of the previous round, so that the comparison below sees one event.
        rig.server.analytics->Clear();
        rig.server.Reply("/BuildingService/Collect", kOk);
        // Earlier collects stay in the list, so the new one is awaited as before + 1.
        const std::size_t before = rig.server.SentTo("/BuildingService/Collect").size();
        EXPECT_EQ(rig.system->CollectResources("m1"), 60);
        EXPECT_EQ(rig.Account("gold"), 0) << "the account receives it through the reply";
        rig.Deliver("/BuildingService/Collect", before + 1);
        EXPECT_EQ(rig.server.SentTo("/BuildingService/Collect").size(), before + 1);
        EXPECT_EQ(rig.ResourceEvents(), std::vector<std::string>{"+60 gold Collect/mill"});
    }
}

TEST(BuildingSystem, ABoostCostsItsPremiumAtOnceAndRunsOut) {
    BuildingRig rig;
    rig.AddRecord("m1", "mill", 1, false);
    rig.system->Init();
    rig.server.Reply("/BuildingService/Boost", kOk);
    ASSERT_EQ(rig.system->BoostProduction("m1"), 200);
    // Charged by the call itself, before any frame: 50 - 5.
    EXPECT_EQ(rig.Account("gems"), 45);
    EXPECT_TRUE(rig.system->UpdateBoostState("m1"));
    rig.Deliver("/BuildingService/Boost");
    EXPECT_EQ(rig.ResourceEvents(), std::vector<std::string>{"-5 gems Boost/BOOST-Mill"});
    rig.Wait(300);
    EXPECT_EQ(rig.system->CalculateRemainingBoostTime("m1"), 300);
    // 700 s in all, past the boost's 600. The remaining time stops at 0 instead of going negative,
    // and the record's flag is cleared once UpdateBoostState has answered false.
    rig.Wait(400);
    EXPECT_EQ(rig.system->CalculateRemainingBoostTime("m1"), 0);
    EXPECT_FALSE(rig.system->UpdateBoostState("m1"));
    EXPECT_EQ(rig.State("m1")->bIsBoosted, 0);
}

TEST(BuildingSystem, NewIdsAndRemainingBuildTime) {
    BuildingRig rig;
    EXPECT_EQ(rig.system->GetNewBuildingId("MAIN_BUILDING"), "MAIN_BUILDING");
    const std::string id = rig.system->GetNewBuildingId("mill");
    // Searching backwards from position 0 can match just at the start, so this tests for a prefix
    // such as "ID1800000000-". The rest of the id is left open. The main building differs in that
    // its template id serves as its id.
    EXPECT_EQ(id.rfind("ID" + std::to_string(rig.serverTime->GetServerTimestamp()) + "-", 0), 0u) << id;
    ASSERT_EQ(rig.system->Create("m1", "mill", true), 200);
    rig.Wait(4);
    // 10 s of building less the 4 s waited.
    EXPECT_EQ(rig.system->CalculateBuildRemainingTime("m1", 0), 6);
    EXPECT_FALSE(rig.system->CheckBuildCompletion("m1"));
}

}  // namespace
}  // namespace framework_extras::systems
