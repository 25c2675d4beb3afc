/*
 * Sends one token update through the rig's call layer and checks the JSON that the fake HTTP
 * client captured, the order of its members as well as their values. The account model and the
 * call's creator live in a child container, which must be finalized before the call is created.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/account/UserModel.h"
#include "data/server/CallTestRig.h"
#include "data/server/CallUserUpdateToken.h"

namespace {

TEST(CallUserUpdateToken, SendsTheAccountSessionAndPlatformFirstThenLanguageAndTokenOnce) {
    calltest::Rig rig;
    rig.serverSettings->set_session("S-9");
    auto user = std::make_shared<data::account::UserModel>();
    user->id_user = "u-1";
    // The rig binds no user model, so this child of its container adds one along with the creator.
    platform::DiContainer scene(rig.container.get());
    scene.Bind<data::account::UserModel>().FromInstance(user);
    scene.Bind<data::server::CallUserUpdateToken::Factory>().AsSingle().NonLazy();
    scene.Finalize();

    auto call = rig.factory->Create<data::server::CallUserUpdateToken>();
    ASSERT_NE(call, nullptr);
    call->set_language("English");
    call->set_token("old");
    call->set_token("tok");  // set again: replaced in place
    bool ok = false;
    // Queued before the call is made, so the reply is ready whichever frame sends the request.
    rig.http->EnqueueReply(R"({"result":1})");
    call->Call([&](data::server::CallBase&) { ok = true; }, nullptr);
    rig.FramesUntil([&] { return ok; });
    ASSERT_TRUE(ok);

    ASSERT_EQ(rig.http->Sent().size(), 1u);
    const auto& request = rig.http->Sent()[0];
    EXPECT_TRUE(request.url.ends_with("/User/UpdateToken")) << request.url;
    // The ordered type keeps members as they stand in the text; the plain nlohmann type sorts its
    // keys and would hide a wrong order.
    nlohmann::ordered_json data;
    for (const auto& [name, value] : request.form)
        if (name == "data") data = nlohmann::ordered_json::parse(value);
    std::vector<std::string> names;
    for (const auto& [name, value] : data.items()) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"id_user", "session", "platform", "language", "token",
                                               "version", "protocol_version", "os", "time_zone_diff"}));
    EXPECT_EQ(data["id_user"], "u-1");
    EXPECT_EQ(data["session"], "S-9");
    EXPECT_EQ(data["platform"], "ANDROID");
    EXPECT_EQ(data["token"], "tok");
    // The scene was built on a raw pointer to the rig's container, so it is disposed while the rig
    // is still alive.
    scene.Dispose();
}

}  // namespace
