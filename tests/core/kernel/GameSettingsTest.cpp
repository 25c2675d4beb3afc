/*
 * Parses a document that mixes good, absent and unusable members, and checks that one bad value
 * costs only itself.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/kernel/GameSettings.h"
#include "platform/log/LogCapture.h"

namespace core::kernel {
namespace {

TEST(GameSettingsTest, DefaultsApplyWhereTheDocumentIsSilentOrWrong) {
    platform::LogCapture capture;
    const auto s = GameSettings::FromJson(nlohmann::ordered_json::parse(R"({
        "APP_VERSION": 1.25, "URL_GOOGLE_PLAY": "market://details", "CLANS_CACHE_EXPIRATION_TIME": "soon",
        "NOTIFICATION_ICON_BACKGROUND_COLOR": {"r": 10, "g": 300, "b": 30} })"));
    EXPECT_EQ(s.APP_NAME, "Game template");
    EXPECT_FLOAT_EQ(s.APP_VERSION, 1.25f);
    EXPECT_EQ(s.URL_GOOGLE_PLAY, "market://details");
    EXPECT_EQ(s.CLANS_CACHE_EXPIRATION_TIME, 60);
    // The 300 doesn't fit a colour channel and becomes 0 rather than being clamped to 255; the
    // absent alpha becomes 255.
    EXPECT_EQ(s.NOTIFICATION_ICON_BACKGROUND_COLOR, (platform::Color32{10, 0, 30, 255}));
    // The word given for a number and the 300 are reported; the absent name is not.
    EXPECT_EQ(capture.Count(platform::LogType::Error), 2);
}

}  // namespace
}  // namespace core::kernel
