/*
 * Drives CallUserController through the server rig: canned replies are set per path, the
 * controller is called, and frames run until its callbacks have reported. The language name is
 * checked directly, without a rig.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/analytics_events/DesignEvent.h"
#include "data/ServerLayerRig.h"
#include "data/ServerLayerRigJson.h"
#include "data/calls/CallUserController.h"
#include "platform/localization/Localization.h"

namespace data::calls {
namespace {

using servertest::ServerLayerRig;

TEST(CallUserController, LanguageIsTheCodeUpToItsRegion) {
    // Without a localization, and before a language has been switched to, the name falls back to
    // "N".
    EXPECT_EQ(CallUserController::LanguageName(nullptr), "N");
    platform::Localization localization;
    EXPECT_EQ(CallUserController::LanguageName(&localization), "N");  // no language switched yet
    ASSERT_TRUE(localization.SwitchLanguage(platform::LanguageCode::ES));
    EXPECT_EQ(CallUserController::LanguageName(&localization), "ES");
}

TEST(CallUserController, AccountOperationsReportTheOutcomeAndAnAvatarChange) {
    ServerLayerRig rig;
    rig.Frame();
    const auto controller =
        std::static_pointer_cast<CallUserController>(rig.container->Resolve<account::ICallUserController>());
    std::vector<std::string> heard;
    const auto ok = [&] { heard.push_back("ok"); };
    const auto fail = [&](int code) { heard.push_back("fail:" + std::to_string(code)); };

    // Both replies are in place before the call they answer. Result 1 leads to ok. Result 2 leads
    // to fail with its errorCode, here 300, even though ErrorCodes::IsNonErrorCode accepts that
    // number.
    rig.Reply("User/ChangeAvatar", R"({"result":1})");
    controller->ChangeAvatar("a2", ok, fail);
    rig.Reply("User/UpdateNick", R"({"result":2,"errorCode":300})");
    controller->ChangeNick("Neo", ok, fail);
    rig.FramesUntil([&] { return heard.size() == 2; });
    EXPECT_EQ(heard, (std::vector<std::string>{"ok", "fail:300"}));
    int avatarEvents = 0;
    for (const auto* event : rig.analytics->EventsOf<core::analytics_events::DesignEvent>()) {
        if (event->Name == "PLAYER:AVATAR_CHANGE") ++avatarEvents;
    }
    // One event for two operations: the refused nick change adds none.
    EXPECT_EQ(avatarEvents, 1);
    EXPECT_EQ(rig.ParametersSentTo("User/ChangeAvatar")[0]["avatar"], "a2");
}

}  // namespace
}  // namespace data::calls
