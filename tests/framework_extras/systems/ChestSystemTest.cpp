/*
 * Runs a chest system against a scripted server and checks its refusals, outgoing calls, table
 * changes and screen prices. ChestRig ties the system, clock, purse and chest registry to one
 * server, and each test builds its own rig, adds chests with times relative to a captured moment,
 * scripts a reply for a route and starts an operation. Local refusals reach the error callback
 * inside the call, while anything that depends on a reply needs frames to run first. RouteOf and
 * RunOp turn an Op value into the matching route and method, so table rows can handle the five
 * operations alike.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/ServerLayerRig.h"
#include "data/ServerLayerRigJson.h"
#include "data/gamedata/DataWarehouse.h"
#include "data/records/gacha/GachaPrizesModel.h"
#include "data/server/ServerTimeController.h"
#include "framework_extras/buildings/BuildingsController.h"
#include "framework_extras/systems/ChestSystem.h"
#include "platform/log/LogCapture.h"

namespace framework_extras::systems {
namespace {

using data::records::gacha::GachaPrizesModel;
using data::records::templates::ChestDynamicModel;
using data::records::templates::ChestModel;
using data::records::templates::ChestStaticModel;

// Adds nothing to its base; it gives the rig a registry of chest models that tests fill with
// Register and query with Find.
class TestChestWarehouse : public data::gamedata::DataWarehouse<ChestModel> {};

// A successful reply with exactly one prize, whose json text "gold" is what the prize test looks
// for.
constexpr const char* kPrizes = R"({"result":1,"prizes":[{"type":"resources","json":"gold","value":5}]})";

// A chest system over the scripted server: "time" costs one premium unit a second, the purse holds 100.
struct ChestRig {
    ChestRig() {
        server.User()->id_user = "u-1";
        server.userController->Show(server.User());
        server.Frame();
        serverTime = server.container->Resolve<data::server::ServerTimeController>();
        // This is a snapshot and not a running clock. MakeRecord adds its offsets to it, so an
        // offset of 0 means this moment and a negative one lies in the past.
        now = serverTime->GetServerTime();

        buildings::ResourceStaticModel time;
        time.id = "time";
        time.interpolate_conversion = true;
        // Both ranges run from 0 to 1000, so interpolation turns seconds into the same number of
        // units: 150 seconds cost 150, which the purse of 100 cannot pay.
        time.premium_conversion_range = {0, 1000};
        time.premium_conversion_value = {0, 1000};
        buildings::ResourceStaticModel gems;
        gems.id = "gems";
        // The only resource flagged premium here; the screen test expects its id back as the price
        // resource.
        gems.premium = true;
        engine->resources->InitWithArray({time, gems});
        engine->resources->Set("gems", 100);

        // The system works on the same dynamic data, engine and warehouse as the rig, so chests
        // added after this point are visible to it.
        system = std::make_shared<ChestSystem>(server.DynamicData(), serverTime, engine, server.Factory(),
                                               warehouse);
    }

    // An owned chest under the table key "slot_<id>", with its times relative to now in seconds.
    std::shared_ptr<ChestModel> AddChest(const std::string& id, bool opening, double startOffset,
                                         double finishOffset, int timeToOpen = 300) {
        // One record goes to two places under two keys: "slot_<id>" in the player's table and the
        // bare id in the registry. Finishing an owned chest therefore takes both the id and the
        // slot key.
        auto record = MakeRecord(id, opening, startOffset, finishOffset);
        server.DynamicData()->SetPlayerChest("slot_" + id, record);
        auto model = std::make_shared<ChestModel>();
        auto chestTemplate = std::make_shared<ChestStaticModel>();
        // An idle chest is priced from this value and not from its finish time, so 150 here costs
        // 150 whatever the offsets are.
        chestTemplate->time_to_open = timeToOpen;
        model->Init(record, chestTemplate);
        warehouse->Register(id, model);
        return model;
    }
    // Stores the record under its bare id and registers no model, so a free chest can only be
    // found through the dynamic data. The start is fixed ten seconds back, which leaves
    // finishOffset to decide whether the chest is due.
    std::shared_ptr<ChestDynamicModel> AddFreeChest(const std::string& id, bool opening,
                                                    double finishOffset) {
        auto record = MakeRecord(id, opening, -10, finishOffset);
        server.DynamicData()->SetFreeChest(id, record);
        return record;
    }
    // Builds a record without storing it. With offsets -10 and 100 the chest began ten seconds ago
    // and has 100 seconds left; the offsets are doubles so that a test can ask for half seconds.
    std::shared_ptr<ChestDynamicModel> MakeRecord(const std::string& id, bool opening, double startOffset,
                                                  double finishOffset) const {
        auto record = std::make_shared<ChestDynamicModel>();
        record->id = id;
        record->isOpening = opening;
        record->startOpenTime = now.AddSeconds(startOffset);
        record->finishOpenTime = now.AddSeconds(finishOffset);
        return record;
    }

    // Declared first and so destroyed last, after the system that was built from its services.
    servertest::ServerLayerRig server;
    std::shared_ptr<data::server::ServerTimeController> serverTime;
    platform::DateTime now;
    // Created by its initializer before the constructor body runs, because the body fills its
    // resources.
    std::shared_ptr<buildings::BuildingsController> engine =
        std::make_shared<buildings::BuildingsController>();
    std::shared_ptr<TestChestWarehouse> warehouse = std::make_shared<TestChestWarehouse>();
    std::shared_ptr<ChestSystem> system;
};

// Lets a table row carry an operation as data. A new value needs a case in both RouteOf and RunOp.
enum class Op { StartOpen, OpenInstantly, FinishOpen, FinishOpenFree, FinishOpenInstantly };

// Gives the route under which the server records and answers an operation. Finishing a free chest
// goes to a service of its own; the other four share one.
const char* RouteOf(Op op) {
    switch (op) {
        case Op::StartOpen:
            return "/ChestsService/StartOpen";
        case Op::OpenInstantly:
            return "/ChestsService/OpenInstantly";
        case Op::FinishOpen:
            return "/ChestsService/FinishOpen";
        case Op::FinishOpenFree:
            return "/FreeChestsService/FinishOpen";
        case Op::FinishOpenInstantly:
            return "/ChestsService/FinishOpenInstantly";
    }
    // Reached only when op holds none of the listed values.
    return "";
}

// Gives five methods with different parameters one shape. It rebuilds the slot key as "slot_" +
// id, so an owned chest must have been added through AddChest, and it reduces a prize callback to
// a plain success signal.
void RunOp(ChestSystem& system, Op op, const std::string& id, std::function<void()> onSuccess,
           ChestSystem::OnChestError onError) {
    // Captures onSuccess by value, because the reply arrives frames later, when RunOp's parameters
    // are gone.
    const auto prizes = [onSuccess](const std::vector<GachaPrizesModel>&) {
        // Calling an empty std::function throws, and the refusal test passes nullptr here.
        if (onSuccess) onSuccess();
    };
    switch (op) {
        case Op::StartOpen:
            return system.StartOpen(id, onSuccess, onError);
        case Op::OpenInstantly:
            return system.OpenInstantly(id, "slot_" + id, prizes, onError);
        case Op::FinishOpen:
            return system.FinishOpen(id, "slot_" + id, prizes, onError);
        case Op::FinishOpenFree:
            return system.FinishOpenFree(id, prizes, onError);
        case Op::FinishOpenInstantly:
            return system.FinishOpenInstantly(id, "slot_" + id, prizes, onError);
    }
}

// A row with a code must report it before the call returns and send nothing. A row without one
// must reach the server with the chest id and the server time.
TEST(ChestSystem, LocalChecksRefuseInsideTheCallAndSendNothing) {
    struct Case {
        const char* name;
        Op op;
        std::string chest;
        std::optional<int> error;  // none: the call is sent with the chest id and the server time
    };
    ChestRig rig;
    rig.AddChest("idle", false, 0, 0, 50);
    rig.AddChest("idle_dear", false, 0, 0, 150);  // the whole opening time is priced: 150 > 100
    // One second short of its finish, so a plain finish is refused; "due_now" has zero seconds
    // left and is accepted. The two rows pin the limit from both sides.
    rig.AddChest("due_in_1", true, -10, 1);
    rig.AddChest("due_now", true, -10, 0);
    // Marked as opening although its start is five seconds ahead. Its 60 seconds would cost 60,
    // well within the purse, so the refusal can only come from the times.
    rig.AddChest("not_started", true, 5, 60);
    // Costs 101, one more than the purse holds, while "affordable" costs exactly 100 and must go
    // through.
    rig.AddChest("dear", true, -10, 101);
    rig.AddChest("affordable", true, -10, 100);
    rig.AddFreeChest("free_due", true, 0);
    // The order of rows matters because they share one rig. A finish that succeeds removes its
    // chest, so the rows that expect 1816 for "due_now" come before the row that finishes it.
    // "idle" is started by a row, so the later check for an idle chest uses "idle_dear".
    const std::vector<Case> cases = {
        {"no chest", Op::StartOpen, "nope", 1813},
        {"starting a chest that is opening", Op::StartOpen, "due_now", 1816},
        {"starting an idle chest", Op::StartOpen, "idle", std::nullopt},
        {"opening at once a chest that is opening", Op::OpenInstantly, "due_now", 1816},
        {"opening at once beyond the purse", Op::OpenInstantly, "idle_dear", 1801},
        {"finishing an idle chest", Op::FinishOpen, "idle_dear", 1816},
        {"finishing one second early", Op::FinishOpen, "due_in_1", 1850},
        {"finishing exactly at the finish time", Op::FinishOpen, "due_now", std::nullopt},
        {"finishing a free chest", Op::FinishOpenFree, "free_due", std::nullopt},
        {"finishing at once at exactly the price", Op::FinishOpenInstantly, "affordable", std::nullopt},
        {"finishing at once before the start", Op::FinishOpenInstantly, "not_started", 1850},
        {"finishing at once beyond the purse", Op::FinishOpenInstantly, "dear", 1801},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Several rows use the same route, so the test looks for growth over this count and not
        // for a fixed number.
        const auto sentBefore = rig.server.SentTo(RouteOf(c.op)).size();
        std::vector<int> errors;
        if (!c.error) rig.server.Reply(RouteOf(c.op), kPrizes);
        RunOp(*rig.system, c.op, c.chest, nullptr, [&](int code) { errors.push_back(code); });
        if (c.error) {
            // Compared before any frame has run, which shows that the refusal came inside the
            // call.
            EXPECT_EQ(errors, std::vector<int>{*c.error});
            // Gives a call queued by mistake three frames to leave before the count is compared.
            rig.server.Frame(3);
            EXPECT_EQ(rig.server.SentTo(RouteOf(c.op)).size(), sentBefore);
        } else {
            EXPECT_TRUE(errors.empty());
            // Calls go out one at a time: each sent case is answered so the next can leave.
            rig.server.FramesUntil([&] { return rig.server.SentTo(RouteOf(c.op)).size() > sentBefore; });
            const auto parameters = rig.server.ParametersSentTo(RouteOf(c.op));
            // A fatal check, because back() on an empty list would be undefined.
            ASSERT_GT(parameters.size(), sentBefore);
            EXPECT_EQ(parameters.back()["id"], c.chest);
            // The time is expected as text, the decimal form of the server timestamp.
            EXPECT_EQ(parameters.back()["time"], std::to_string(rig.serverTime->GetServerTimestamp()));
        }
    }
    // Without an error callback a refusal is silent.
    rig.system->StartOpen("nope", nullptr, nullptr);
}

// At zero seconds left the two ways to finish part: FinishOpen accepts the chest, as the table
// above shows, while finishing at once refuses it with 1850 because there is no time left to buy.
TEST(ChestSystem, FinishingAtOnceExactlyAtTheFinishTimeIsTooLate) {
    ChestRig rig;
    rig.AddChest("due_now", true, -10, 0);
    std::vector<int> errors;
    rig.system->FinishOpenInstantly("due_now", "slot_due_now", nullptr,
                                    [&](int code) { errors.push_back(code); });
    EXPECT_EQ(errors, std::vector<int>{1850});
}

TEST(ChestSystem, ASuccessRemovesTheChestBeforeTheCallerHearsAndHandsOverThePrizes) {
    ChestRig rig;
    rig.AddChest("due", true, -100, -1);
    rig.server.Reply("/ChestsService/FinishOpen", kPrizes);
    std::vector<GachaPrizesModel> prizes;
    bool goneWhenCalled = false;
    rig.system->FinishOpen(
        "due", "slot_due",
        [&](const std::vector<GachaPrizesModel>& p) {
            prizes = p;
            // Looked up inside the callback because the order is under test. After the frames the
            // chest is gone either way, and a late removal would go unnoticed.
            goneWhenCalled = !rig.warehouse->Find(std::optional<std::string>("due")) &&
                             !rig.server.DynamicData()->GetPlayerChest("slot_due");
        },
        nullptr);
    rig.server.FramesUntil([&] { return !prizes.empty(); });
    ASSERT_EQ(prizes.size(), 1u);
    EXPECT_EQ(prizes[0].json, "gold");
    EXPECT_TRUE(goneWhenCalled);
}

// The two chests share an id but differ in state. If the lookup took the idle one from the
// registry, the call would be refused and the error callback would fail the test.
TEST(ChestSystem, AFreeChestIsFoundFirstAndLeavesTheFreeTableByItsId) {
    ChestRig rig;
    rig.AddChest("both", false, 0, 0);  // the registry holds an idle chest of the same id
    rig.AddFreeChest("both", true, -1);
    rig.server.Reply("/FreeChestsService/FinishOpen", kPrizes);
    bool done = false;
    rig.system->FinishOpenFree(
        "both", [&](const std::vector<GachaPrizesModel>&) { done = true; }, [](int) { FAIL(); });
    rig.server.FramesUntil([&] { return done; });
    ASSERT_TRUE(done);
    EXPECT_FALSE(rig.server.DynamicData()->GetFreeChest("both"));
    EXPECT_TRUE(rig.server.DynamicData()->GetPlayerChest("slot_both")) << "the owned table is not touched";
}

// The first call holds the chest while it waits. The second is refused inside its own call, so its
// 1816 is recorded first, and the first call's failure follows frames later as 2.
TEST(ChestSystem, AChestAwaitingItsReplyRefusesASecondTapAndAFailedCallKeepsIt) {
    ChestRig rig;
    rig.AddChest("due", true, -100, -1);
    std::vector<int> errors;
    const auto onError = [&](int code) { errors.push_back(code); };
    rig.system->FinishOpen("due", "slot_due", nullptr, onError);  // no answer scripted: the call fails
    rig.system->FinishOpen("due", "slot_due", nullptr, onError);
    EXPECT_EQ(errors, std::vector<int>{1816});
    EXPECT_TRUE(rig.system->IsPending("due"));
    rig.server.FramesUntil([&] { return errors.size() == 2; }, 2000);
    EXPECT_EQ(errors, (std::vector<int>{1816, 2}));
    EXPECT_FALSE(rig.system->IsPending("due"));
    // A failed call leaves the chest in both the registry and the player's table, so it can be
    // tried again.
    EXPECT_TRUE(rig.warehouse->Find(std::optional<std::string>("due")));
    EXPECT_TRUE(rig.server.DynamicData()->GetPlayerChest("slot_due"));
}

// Covers a call that ends with neither success nor failure. The pending mark must still be
// cleared, or the chest would go on refusing operations with 1816.
TEST(ChestSystem, ACallBlockedWithoutAnswerReturnsTheChestToClosedWithALine) {
    struct Case {
        const char* name;
        Op op;
        bool opening;
    };
    // Starting needs an idle chest and finishing an opening one, so each row sets the state its
    // operation accepts.
    const Case cases[] = {{"start", Op::StartOpen, false}, {"finish", Op::FinishOpen, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChestRig rig;
        platform::LogCapture log;
        rig.AddChest("due", c.opening, -100, -1);
        // Another device holds the session: the call engine blocks the call and answers neither path.
        rig.server.Reply(RouteOf(c.op), R"({"result":2,"errorCode":101})");
        // Both callbacks raise the same counter, so 0 proves that neither ran.
        int answers = 0;
        RunOp(
            *rig.system, c.op, "due", [&] { ++answers; }, [&](int) { ++answers; });
        EXPECT_TRUE(rig.system->IsPending("due"));
        rig.server.FramesUntil([&] { return !rig.system->IsPending("due"); });
        EXPECT_FALSE(rig.system->IsPending("due"));
        EXPECT_EQ(answers, 0);
        EXPECT_TRUE(log.ContainsSubstring("#ChestSystem# The call for chest due ended without an answer"));
        EXPECT_TRUE(rig.warehouse->Find(std::optional<std::string>("due")));

        // The same operation is repeated with a normal reply. The route then counts 2 calls, the
        // blocked one and this one, which shows that the mark was really released.
        rig.server.Reply(RouteOf(c.op), kPrizes);
        RunOp(
            *rig.system, c.op, "due", [&] { ++answers; }, [&](int) { ++answers; });
        rig.server.FramesUntil([&] { return answers > 0; });
        EXPECT_EQ(rig.server.SentTo(RouteOf(c.op)).size(), 2u) << "the chest takes a new operation";
    }
}

// An opening chest is priced by its time left, cut to whole seconds: 90.5 seconds cost 90, while
// the returned time keeps the half. An idle chest is priced by its template, so its old finish 400
// seconds back does not lower the 300.
TEST(ChestSystem, PricesAndTimesForScreens) {
    ChestRig rig;
    const auto idle = rig.AddChest("idle", false, -500, -400, 300);
    const auto opening = rig.AddChest("opening", true, -10, 90.5);
    platform::TimeSpan timeLeft;
    EXPECT_EQ(rig.system->GetOpenInstantlyPriceQuantity(*opening->data, timeLeft), 90) << "whole seconds";
    EXPECT_DOUBLE_EQ(timeLeft.TotalSeconds(), 90.5);
    EXPECT_EQ(rig.system->GetOpenInstantlyPriceQuantity(*idle, timeLeft), 300) << "the template's time";
    // The time left is not clamped at zero, so a screen has to expect negative values.
    EXPECT_DOUBLE_EQ(rig.system->GetOpenTimeLeft(*idle->data).TotalSeconds(), -400) << "past the finish";
    EXPECT_EQ(rig.system->GetOpenInstantlyPriceResource(), "gems");
}

}  // namespace
}  // namespace framework_extras::systems
