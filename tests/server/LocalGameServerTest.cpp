/*
 * Checks when the local server agrees to start and how its settings file is read. Unusable
 * settings or documents must make Start return false with a readable reason and leave the server
 * not running. The port test runs a second server against the rig's own port, then stops the first
 * one twice. The last test writes settings files to a temporary folder and loads them back,
 * covering path resolution, the default entry point and the refusals.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ServerRig.h"
#include "platform/fixtures/TempFolder.h"
#include "server/LocalGameServer.h"

using servertest::ServerRig;

TEST(LocalGameServer, StartRefusesUnusableSettingsAndDocumentsWithoutServing) {
    platform::testing::TempFolder folder{"salon-server"};
    // The stream is a temporary, so it is flushed and closed at the end of its statement, before
    // the server opens the path returned here.
    const auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(folder.Path() / name, std::ios::binary) << text;
        return (folder.Path() / name).string();
    };
    struct Row {
        const char* name;
        std::function<void(server::ServerSettings&)> change;
        const char* reason;
    };
    // Each row spoils one thing and names a fragment of the error it must cause. "entrypoint" has
    // ten characters, as many as a user id such as abcde12345, so dropping that many from the id
    // would leave nothing for the four bucket prefixes.
    const std::vector<Row> rows = {
        {"no signing key", [](auto& s) { s.signingKey.clear(); }, "no signing key"},
        {"entry point with a pattern character", [](auto& s) { s.entryPoint = "in.dex"; }, "entry point"},
        {"entry point too long for the bucket prefixes", [](auto& s) { s.entryPoint = "entrypoint"; },
         "entry point"},
        {"bundle name with a slash", [](auto& s) { s.gameDataBundleName = "a/b"; }, "bundle name"},
        {"missing document", [&](auto& s) { s.gameDataFile = (folder.Path() / "none.json").string(); },
         "cannot read"},
        {"document without game data", [&](auto& s) { s.gameDataFile = write("a.json", R"({"other":{}})"); },
         "no \"gameData\""},
        {"document with a malformed table",
         [&](auto& s) { s.gameDataFile = write("b.json", R"({"gameData":{"resources":[1]}})"); },
         "malformed table"},
        {"document that is not JSON", [&](auto& s) { s.gameDataFile = write("c.json", "{"); },
         "not a JSON object"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Options are rebuilt for each row from values that are otherwise complete. The single
        // change is then what Start complains about, and no row inherits the damage of the one
        // before.
        server::ServerOptions options;
        options.settings.signingKey = "k";
        options.settings.gameDataBundleName = "doc";
        options.settings.gameDataFile = write("good.json", R"({"gameData":{}})");
        options.dataDir = folder.Path() / "data";
        row.change(options.settings);
        server::LocalGameServer gameServer(std::move(options));
        EXPECT_FALSE(gameServer.Start());
        EXPECT_NE(gameServer.Error().find(row.reason), std::string::npos) << gameServer.Error();
        EXPECT_FALSE(gameServer.IsRunning());
    }
}

TEST(LocalGameServer, APortInUseIsReportedAndStopIsIdempotent) {
    ServerRig rig;
    ASSERT_TRUE(rig.Started()) << rig.Server().Error();
    server::ServerOptions options;
    options.settings = rig.Settings();
    // A data folder of its own leaves the port as the thing the two servers contend for.
    options.dataDir = rig.DataDir().string() + "-second";
    options.port = rig.Server().Port();
    server::LocalGameServer second(std::move(options));
    EXPECT_FALSE(second.Start());
    EXPECT_NE(second.Error().find("cannot bind"), std::string::npos) << second.Error();

    rig.Server().Stop();
    rig.Server().Stop();
    EXPECT_FALSE(rig.Server().IsRunning());
    // An empty result means no HTTP answer came back, which differs from an error status.
    EXPECT_FALSE(rig.Get("/json.gp"));
}

TEST(ServerSettings, LoadResolvesTheDocumentBesideTheFileAndRefusesWhatCannotServe) {
    platform::testing::TempFolder folder{"salon-server"};
    const auto file = folder.Path() / "settings.json";
    std::ofstream(file) << R"({"signingKey":"k","gameDataBundleName":"doc","gameDataFile":"docs/doc.json"})";
    std::string error;
    const auto settings = server::ServerSettings::Load(file, error);
    ASSERT_TRUE(settings) << error;
    // The relative path is resolved against the folder of the settings file, not the working
    // directory.
    EXPECT_EQ(settings->gameDataFile, (folder.Path() / "docs/doc.json").string());
    // The file gives no entry point, so this is the default.
    EXPECT_EQ(settings->entryPoint, "index");

    // Opening the stream truncates the file, so these settings replace the earlier ones. The
    // quoted "big" is text where a number belongs.
    std::ofstream(file)
        << R"({"signingKey":"k","gameDataBundleName":"doc","gameDataFile":"d","maxBodyBytes":"big"})";
    EXPECT_FALSE(server::ServerSettings::Load(file, error));
    EXPECT_NE(error.find("malformed"), std::string::npos) << error;
    std::ofstream(file) << R"({"gameDataBundleName":"doc","gameDataFile":"d"})";
    EXPECT_FALSE(server::ServerSettings::Load(file, error));
    EXPECT_NE(error.find("no signing key"), std::string::npos) << error;
    EXPECT_FALSE(server::ServerSettings::Load(folder.Path() / "missing.json", error));
}
