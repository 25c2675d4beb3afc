// The game-data document shipped with the application, its packaged snapshot and the copy the local game
// server publishes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "data/gamedata/StaticModelRig.h"
#include "platform/assets/Resources.h"
#include "platform/crypto/Digest.h"
#include "platform/log/LogCapture.h"

namespace data::gamedata {
namespace {

// Binary mode keeps the bytes as they lie on disk, since a newline translation would change the
// MD5 taken from them. A file that can't be opened reads as empty text, so a missing file shows
// only through what the caller checks or compares.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(PackagedGameData, EveryDocumentHasItsSnapshotAndReadsWhole) {
    const std::filesystem::path assets = platform::Resources::Root();
    int documents = 0;
    for (const auto& entry : std::filesystem::directory_iterator(assets / "gamedata")) {
        if (entry.path().extension() != ".json") continue;
        ++documents;
        const std::string name = entry.path().stem().string();
        const std::string text = ReadAll(entry.path());
        const std::string md5 = platform::Digest::Md5Hex(text);
        SCOPED_TRACE(name);
        // The hash of the current text is part of the snapshot's name, so an edited document no
        // longer finds its old snapshot and the test stops below until the packaging script has
        // run.
        const auto snapshot = assets / "data_bundles" / (name + "-" + md5 + ".json");
        ASSERT_TRUE(std::filesystem::exists(snapshot)) << "run scripts/package-gamedata.sh";
        EXPECT_EQ(ReadAll(snapshot), text);
        EXPECT_EQ(ReadAll(assets / "local_server" / "gamedata" / (name + ".json")), text)
            << "run scripts/package-gamedata.sh";

        // Each document gets a new model, so a value left by an earlier one can't satisfy the
        // checks below.
        datatest::StaticModelRig<> rig;
        platform::LogCapture log;
        ASSERT_TRUE(rig.model->UseBundleInCache(rig.target, name, md5));
        EXPECT_TRUE(log.Contains("Using GameData from file cache! " + name));
        EXPECT_EQ(log.Count(platform::LogType::Error) + log.Count(platform::LogType::Warning), 0);
        EXPECT_EQ(rig.model->GetPremiumResourceId(), "gems");
        EXPECT_NE(rig.model->GetConfiguration(), nullptr);
    }
    // With no document in the folder the loop above would check nothing and still pass.
    EXPECT_GE(documents, 1);

    // No snapshot is left behind without its document.
    for (const auto& entry : std::filesystem::directory_iterator(assets / "data_bundles")) {
        const std::string stem = entry.path().stem().string();
        // The split is at the last dash, because a name may hold dashes while a hex MD5 has none:
        // main-v2 followed by a dash and its hash gives main-v2 again.
        const auto dash = stem.rfind('-');
        ASSERT_NE(dash, std::string::npos) << stem;
        EXPECT_TRUE(std::filesystem::exists(assets / "gamedata" / (stem.substr(0, dash) + ".json"))) << stem;
    }
}

// The local server announces a document by the name its snapshot is packaged under, so a new install
// needs no download.
TEST(PackagedGameData, TheLocalServersDocumentIsAPackagedOne) {
    const std::filesystem::path server = platform::Resources::Root() / "local_server";
    const auto settings = nlohmann::json::parse(ReadAll(server / "ServerSettings.json"));
    const std::string name = settings.at("gameDataBundleName");
    const std::string published = ReadAll(server / settings.at("gameDataFile").get<std::string>());
    // Two files that can't be read would both give empty text and compare equal below, so that
    // case is ruled out first.
    ASSERT_FALSE(published.empty());
    EXPECT_EQ(ReadAll(platform::Resources::Root() / "gamedata" / (name + ".json")), published);

    datatest::StaticModelRig<> rig;
    platform::LogCapture log;
    // The hash is taken from the server's copy, yet it has to lead to the packaged snapshot.
    EXPECT_TRUE(rig.model->UseBundleInCache(rig.target, name, platform::Digest::Md5Hex(published)));
    EXPECT_TRUE(log.Contains("Using GameData from file cache! " + name));
}

}  // namespace
}  // namespace data::gamedata
