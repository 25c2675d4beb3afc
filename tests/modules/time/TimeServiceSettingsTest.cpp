/*
 * Checks TimeServiceSettings twice: loaded through the settings asset, and parsed from small
 * documents that each hold one bad member.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/kernel/SettingsAsset.h"
#include "modules/time/TimeServiceSettings.h"
#include "platform/log/LogCapture.h"

namespace modules::time {
namespace {

TEST(TimeServiceSettingsTest, AuthoredAssetGivesFifteenSecondHoursAndTheAmPmCountries) {
    platform::LogCapture log;
    // The document is only a string, the path of the asset to load; the second argument is this
    // test's name.
    const auto settings = core::kernel::LoadSettingsAsset<TimeServiceSettings>(
        nlohmann::ordered_json("settings/time/TimeServiceSettings"), "TimeServiceSettingsTest");
    EXPECT_EQ(settings->realSecondsForGameHour, 15);
    EXPECT_EQ(settings->sunriseUnifiedTime, 600);
    EXPECT_EQ(settings->midnightUnifiedTime, 0);
    EXPECT_NE(std::ranges::find(settings->countryCodesWithAMPMFormat, "US"),
              settings->countryCodesWithAMPMFormat.end());
    EXPECT_EQ(log.Count(platform::LogType::Error), 0);
}

TEST(TimeServiceSettingsTest, BadMembersKeepTheirDefaultsWithALine) {
    struct Row {
        const char* document;
        int realSecondsForGameHour;
        std::size_t countries;
    };
    // A bad member falls back alone, and the others are still read. Zero and -3 seconds give the
    // default 15, while the country list beside the zero is kept. One number in the list drops the
    // whole list, so ["US", 1] gives 0 countries and not 1.
    for (const Row& row : {
             Row{R"({"realSecondsForGameHour": 0, "countryCodesWithAMPMFormat": ["US"]})", 15, 1},
             Row{R"({"realSecondsForGameHour": -3})", 15, 0},
             Row{R"({"realSecondsForGameHour": 30, "countryCodesWithAMPMFormat": ["US", 1]})", 30, 0},
             Row{R"({"countryCodesWithAMPMFormat": "US"})", 15, 0},
         }) {
        platform::LogCapture log;
        const auto settings = TimeServiceSettings::FromJson(nlohmann::ordered_json::parse(row.document));
        EXPECT_EQ(settings.realSecondsForGameHour, row.realSecondsForGameHour) << row.document;
        EXPECT_EQ(settings.countryCodesWithAMPMFormat.size(), row.countries) << row.document;
        // Exactly one line per document: the fault is reported once and the good members add
        // nothing.
        EXPECT_EQ(log.Count(platform::LogType::Error), 1) << row.document;
    }
}

}  // namespace
}  // namespace modules::time
