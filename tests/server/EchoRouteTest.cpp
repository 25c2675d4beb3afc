#include <gtest/gtest.h>

#include "ServerRig.h"
#include "data/errors/ErrorCodes.h"

using data::errors::ErrorCodes;
using servertest::Json;
using servertest::ServerRig;

// The developer tools' round trip: signed like every call, sent without a session.
TEST(EchoRoute, AnswersTheVoiceAsTheMessageAndRefusesARequestWithoutOne) {
    ServerRig rig;
    ASSERT_TRUE(rig.Started()) << rig.Server().Error();
    const Json echo = rig.Post("echo", {{"voice", "Echo test string"}});
    EXPECT_EQ(echo["result"], 1) << echo.dump();
    EXPECT_EQ(echo["message"], "Echo test string");
    const Json silent = rig.Post("echo", Json::object());
    EXPECT_EQ(silent["errorCode"], ErrorCodes::BadParameters) << silent.dump();
}
