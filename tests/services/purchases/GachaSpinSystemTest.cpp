/*
 * Checks when GachaSpinSystem::LaunchSpin refuses a spin on its own and when it sends one, and how
 * GachaPrizesModel turns its text type into a kind. The rig reads the server time once and AddSpin
 * places each window relative to it, so a case is described by offsets in seconds. Refusals arrive
 * inside the LaunchSpin call. Server prizes and failed calls need frames to pass, so those tests
 * step the rig before they look at the callbacks or at the recorded requests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/ServerLayerRig.h"
#include "data/ServerLayerRigJson.h"
#include "data/records/gacha/GachaPrizesModel.h"
#include "data/records/templates/GachaSpinStaticModel.h"
#include "data/server/ServerTimeController.h"
#include "services/purchases/GachaSpinSystem.h"

namespace services::purchases {
namespace {

using data::records::gacha::GachaPrizesModel;
using data::records::gacha::GachaType;
using data::records::templates::GachaSpinStaticModel;

constexpr const char* kRoute = "/Spin/Launch";

struct GachaRig {
    // The user has an id and 30 gems and is shown before the frame runs. The time is read after
    // that frame from the same controller the system is given, so the windows and the system's
    // checks share one clock.
    GachaRig() {
        server.User()->id_user = "u-1";
        server.User()->resources["gems"] = 30;
        server.userController->Show(server.User());
        server.Frame();
        now = server.container->Resolve<data::server::ServerTimeController>()->GetServerTime();
        system = std::make_shared<GachaSpinSystem>(
            server.StaticData(), server.container->Resolve<data::server::ServerTimeController>(),
            server.userController.weak().lock(), server.Factory());
    }

    // Offsets are seconds from now, negative for the past: -100 and 100 give a window that is
    // open, 0 puts an edge exactly on now.
    void AddSpin(const std::string& id, bool active, std::int64_t startOffset, std::int64_t endOffset,
                 int price) {
        auto spin = std::make_shared<GachaSpinStaticModel>();
        spin->active = active;
        spin->start_date = platform::DateTime::FromUnixSeconds(now.ToUnixSeconds() + startOffset);
        spin->end_date = platform::DateTime::FromUnixSeconds(now.ToUnixSeconds() + endOffset);
        spin->resource = "gems";
        spin->amount = price;
        server.StaticData()->SetGachaSpin(id, spin);
    }

    servertest::ServerLayerRig server;
    platform::DateTime now;
    std::shared_ptr<GachaSpinSystem> system;
};

TEST(GachaSpinSystem, LocalChecksRefuseInOrderAndSendNothing) {
    struct Case {
        const char* name;
        std::string spin;
        std::optional<int> error;  // none: the spin is sent
    };
    GachaRig rig;
    // Breaks two rules at once, so the answer shows which check comes first: 705 for inactive, not
    // 706 for the window.
    rig.AddSpin("inactive_and_late", false, 100, 200, 1);
    // Opens one second ahead, so the frames run by the cases before it must not add up to a second
    // of server time.
    rig.AddSpin("late", true, 1, 200, 1);
    rig.AddSpin("ends_now", true, -100, 0, 1);
    rig.AddSpin("starts_now", true, 0, 100, 30);
    // One gem more than the purse of 30, while "starts_now" costs exactly 30 and passes.
    rig.AddSpin("pricey", true, -100, 100, 31);
    const std::vector<Case> cases = {
        {"no definition", "nope", 703},
        {"inactive before its window: inactive wins", "inactive_and_late", 705},
        {"before the window", "late", 706},
        {"the end is outside the window", "ends_now", 706},
        {"more than the purse", "pricey", 704},
        {"the start is inside and the purse is exact", "starts_now", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one rig and its request log, so each compares against its own starting
        // count.
        const auto sentBefore = rig.server.SentTo(kRoute).size();
        std::vector<int> errors;
        rig.system->LaunchSpin(c.spin, nullptr, [&](int code) { errors.push_back(code); });
        if (c.error) {
            EXPECT_EQ(errors, std::vector<int>{*c.error}) << "refused inside the call";
        } else {
            EXPECT_TRUE(errors.empty());
        }
        // Refused spins get frames too, so a request queued by mistake would have time to show up.
        rig.server.Frame(3);
        // A sent spin that meets no answer is retried by the call engine: at least one request.
        if (c.error) {
            EXPECT_EQ(rig.server.SentTo(kRoute).size(), sentBefore);
        } else {
            EXPECT_GT(rig.server.SentTo(kRoute).size(), sentBefore);
        }
    }
    // Without an error callback a refusal is silent.
    rig.system->LaunchSpin("nope", nullptr, nullptr);
}

TEST(GachaSpinSystem, TheServerPrizesReachTheCallerAndAFailedCallGivesTwo) {
    GachaRig rig;
    rig.AddSpin("open", true, -100, 100, 10);
    rig.server.Reply(kRoute, R"({"result":1,"prizes":[{"type":"resources","json":"card_1","value":3}]})");
    std::vector<GachaPrizesModel> prizes;
    rig.system->LaunchSpin(
        "open", [&](const std::vector<GachaPrizesModel>& p) { prizes = p; }, nullptr);
    rig.server.FramesUntil([&] { return !prizes.empty(); });
    ASSERT_EQ(prizes.size(), 1u);
    // The reply spells the type in lower case, and it still reads as RESOURCES.
    EXPECT_EQ(prizes[0].Type(), GachaType::RESOURCES);
    EXPECT_EQ(prizes[0].json, "card_1");
    EXPECT_EQ(rig.server.ParametersSentTo(kRoute)[0]["spin"], "open");

    std::vector<int> errors;
    rig.system->LaunchSpin("open", nullptr, [&](int code) { errors.push_back(code); });  // no answer scripted
    // The error comes only when the call engine gives up retrying, which needs a far longer wait
    // than a scripted answer.
    rig.server.FramesUntil([&] { return !errors.empty(); }, 2000);
    EXPECT_EQ(errors, std::vector<int>{2});
}

TEST(GachaPrizesModel, TypeReadsAKindByNameInAnyCaseAndNoneOtherwise) {
    const std::vector<std::pair<std::optional<std::string>, GachaType>> cases = {
        {"ITEMS", GachaType::ITEMS},
        {"characters", GachaType::CHARACTERS},
        {"Skins", GachaType::SKINS},
        {"card", GachaType::NONE},
        {std::nullopt, GachaType::NONE}};
    for (const auto& [text, kind] : cases) {
        GachaPrizesModel prize;
        prize.type = text;
        EXPECT_EQ(prize.Type(), kind) << text.value_or("(none)");
    }
    // Writing uses the upper-case name, which Type() reads back because it ignores case.
    GachaPrizesModel prize;
    prize.SetType(GachaType::RESOURCES);
    EXPECT_EQ(prize.type, "RESOURCES");
}

}  // namespace
}  // namespace services::purchases
