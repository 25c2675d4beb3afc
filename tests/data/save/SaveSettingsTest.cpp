/*
 * Checks how the save settings are read from JSON. The first test loads the committed asset by
 * name and expects three exact values with nothing logged; the second parses inline JSON and
 * expects a bad member to fall back alone.
 */
#include <gtest/gtest.h>

#include "core/kernel/SettingsAsset.h"
#include "data/save/SaveSettings.h"
#include "platform/log/LogCapture.h"

using data::save::SaveSettings;

TEST(SaveSettings, CommittedAssetGivesTheDocumentedValues) {
    platform::LogCapture log;
    const auto settings = core::kernel::LoadSettingsAsset<SaveSettings>(
        nlohmann::ordered_json("settings/save/SaveSettings"), "test");
    EXPECT_EQ(log.Entries().size(), 0u);
    EXPECT_EQ(settings->minSecondsBetweenRemoteSaves, 120);
    EXPECT_EQ(settings->localSaveFilePath, "/Save/LocalSave.json");
    EXPECT_EQ(settings->remoteSaveFilePath, "Save");
}

TEST(SaveSettings, MembersOfTheWrongKindKeepTheirDefaultsAndSaySo) {
    platform::LogCapture log;
    const auto settings = SaveSettings::FromJson(nlohmann::ordered_json::parse(
        R"({"minSecondsBetweenRemoteSaves": "soon", "localSaveFilePath": "/Other.json", "remoteSaveFilePath": 3})"));
    EXPECT_EQ(settings.minSecondsBetweenRemoteSaves, 120);
    EXPECT_EQ(settings.localSaveFilePath, "/Other.json");
    EXPECT_EQ(settings.remoteSaveFilePath, "Save");
    // One error for the text given as seconds and one for the number given as remote path; the
    // readable path between them is still taken.
    EXPECT_EQ(log.Count(platform::LogType::Error), 2);
}
