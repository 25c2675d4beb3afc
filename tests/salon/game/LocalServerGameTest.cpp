// The real game against its local server over loopback, run after run on one data folder, as `salon`
// plays: the registration, a login with the cached document, the save, and a save restored from the
// bucket copy, or from the server when the bucket has none.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "LocalGameRig.h"
#include "core/app/Application.h"
#include "data/save/GamePersistentModel.h"
#include "data/save/ISaveService.h"
#include "data/server/ServerComponents.h"
#include "platform/di/DiContainer.h"
#include "platform/log/LogCapture.h"
#include "platform/prefs/SqlitePreferences.h"
#include "platform/scenes/SceneManager.h"
#include "salon/game/GameComponents.h"

namespace salon::game {
namespace {

using core::app::Application;

constexpr const char* kDocument = "salon_gamedata_1";
constexpr const char* kRemoteSaved = "#Save# Saved save data to remote server.";

class LocalServerGameTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(rig.started); }

    // One start of the game: boots and runs 60 Hz frames until the game scene is entered and `until`
    // holds, for at most 20 s of real time. Answers the server time stamped on the record in memory.
    int Play(const Application::ComponentRegistration& components, const std::function<bool()>& until) {
        log.Clear();
        Application application(rig.options, components);
        EXPECT_TRUE(application.Boot());
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!(application.gameSceneEntered() && until()) && std::chrono::steady_clock::now() < deadline) {
            application.Frame(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(application.gameSceneEntered());
        EXPECT_EQ(log.Count(platform::LogType::Error), 0);
        const auto container = application.engine().scenes().applicationContainer();
        const auto save = container ? container->TryResolve<data::save::ISaveService>() : nullptr;
        const auto record = save ? save->GetPersistentModel<data::save::GamePersistentModel>() : nullptr;
        return record ? record->timestamp : -1;
    }
    int Play(const std::function<bool()>& until = [] { return true; }) {
        return Play(rig.connection.Registration(), until);
    }

    [[nodiscard]] std::string LocalUserId() const {
        return platform::SqlitePreferences(rig.options.dataDir /
                                           platform::SqlitePreferences::kDefaultFileName)
            .GetString("lpid", "");
    }

    platform::LogCapture log;
    gametest::LocalGameRig rig;
};

TEST_F(LocalServerGameTest, RegistersLogsInWithTheCachedDocumentAndRestoresTheSaveFromBucketThenServer) {
    const std::string saveFile = rig.SaveFile().string();

    // A fresh device registers, takes the document from the bucket and saves locally and remotely.
    const int saved = Play([&] { return log.Contains(kRemoteSaved); });
    const std::string user = LocalUserId();
    EXPECT_GE(user.size(), 10u);
    EXPECT_TRUE(log.Contains(std::string("New game data used and saved for next boot ups ") + kDocument));
    EXPECT_TRUE(log.Contains("Remote load failed with error NO_REMOTE_SAVE"));
    EXPECT_TRUE(log.Contains("#Save# Saved save data to local file " + saveFile));
    EXPECT_TRUE(log.Contains(kRemoteSaved));
    EXPECT_GT(saved, 0);

    // The next start logs in as the same user, reads the cached document and the local file; the remote
    // copy is not due yet.
    Play();
    EXPECT_EQ(LocalUserId(), user);
    EXPECT_TRUE(log.Contains(std::string("Using GameData from cache! ") + kDocument));
    EXPECT_FALSE(log.ContainsSubstring("New game data used"));
    EXPECT_TRUE(log.Contains("#Save# Loaded save data from local file " + saveFile));
    EXPECT_TRUE(log.Contains("#Save# Saved save data to local file " + saveFile));
    EXPECT_FALSE(log.Contains(kRemoteSaved));

    // Without the local file the record comes back from the bucket copy.
    ASSERT_TRUE(std::filesystem::remove(rig.SaveFile()));
    const std::string newer =
        "#Save# Remote save is newer than local save model by " + std::to_string(saved) + " seconds. ";
    EXPECT_GE(Play(), saved);
    EXPECT_TRUE(log.Contains("#Save# Local load failed. Trying to load from remote."));
    EXPECT_TRUE(log.Contains(newer + "Loading S3 save."));
    EXPECT_TRUE(log.Contains("#Save# Loaded save data from remote S3."));
    EXPECT_FALSE(log.ContainsSubstring("from remote server"));
    EXPECT_EQ(LocalUserId(), user);

    // With a bucket that holds no copy, from "Save/LoadData".
    ASSERT_TRUE(std::filesystem::remove(rig.SaveFile()));
    auto addresses = rig.connection.Addresses();
    addresses.bucket = addresses.server + "no-bucket/";
    const Application::ComponentRegistration noBucket =
        [addresses](platform::ComponentRegistry& registry,
                    const std::shared_ptr<platform::fsm::MachineLibrary>& machines) {
            RegisterGameComponents(registry, machines);
            data::server::UseServerAddresses(registry, addresses);
        };
    EXPECT_GE(Play(noBucket, [] { return true; }), saved);
    EXPECT_TRUE(log.Contains(newer + "Loading S3 save."));
    EXPECT_FALSE(log.Contains("#Save# Loaded save data from remote S3."));
    EXPECT_TRUE(log.Contains(newer + "Loading remote save."));
    EXPECT_TRUE(log.Contains("#Save# Loaded save data from remote server."));
    EXPECT_TRUE(std::filesystem::exists(rig.SaveFile())) << "the restored record is saved again";
}

// `salon` as it runs: a few seconds of real time against the local server, then a clean stop.
TEST_F(LocalServerGameTest, TheGameRunsAFewSecondsAgainstItsLocalServerThenStops) {
    auto options = rig.options;
    options.seconds = 3.0;
    Application application(options, rig.connection.Registration());
    const std::atomic<bool> stop{false};
    EXPECT_EQ(application.Run(stop), 0);
    EXPECT_TRUE(application.gameSceneEntered());
    EXPECT_TRUE(log.Contains(std::string("New game data used and saved for next boot ups ") + kDocument));
    EXPECT_TRUE(log.Contains("#Save# Saved save data to local file " + rig.SaveFile().string()));
    EXPECT_TRUE(log.Contains(kRemoteSaved));
    EXPECT_TRUE(log.ContainsSubstring("#Salon# Stopped after "));
    EXPECT_EQ(log.Count(platform::LogType::Error), 0);
    EXPECT_FALSE(LocalUserId().empty());
}

TEST(GameServerConnectionTest, AGivenServerIsUsedAsItStandsAndNoLocalOneStarts) {
    struct Case {
        const char* url;
        const char* bucket;
        const char* geoIp;
    };
    for (const auto& row : std::vector<Case>{
             {"http://127.0.0.1:8080/", "http://127.0.0.1:8080/bucket/", "http://127.0.0.1:8080/"},
             {"http://127.0.0.1:8080/salon/", "http://127.0.0.1:8080/bucket/", "http://127.0.0.1:8080/"},
             {"https://game.example", "https://game.example/bucket/", "https://game.example/"},
         }) {
        SCOPED_TRACE(row.url);
        core::app::AppOptions options;
        options.dataDir = std::filesystem::temp_directory_path() / "salon-unused";
        options.server = row.url;
        GameServerConnection connection;
        ASSERT_TRUE(connection.Open(options));
        EXPECT_FALSE(connection.IsLocal());
        EXPECT_FALSE(std::filesystem::exists(options.dataDir)) << "no local server folder is made";
        const std::string base = std::string(row.url).ends_with('/') ? row.url : std::string(row.url) + "/";
        EXPECT_EQ(connection.Addresses().server, base);
        EXPECT_EQ(connection.Addresses().bucket, row.bucket);
        EXPECT_EQ(connection.Addresses().geoIp, row.geoIp);
    }
}

}  // namespace
}  // namespace salon::game
