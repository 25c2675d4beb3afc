/*
 * Drives a SaveController against real files in a temporary folder, with fakes for the clock, the
 * remote service and the event sink. Saves go through encoder, temporary file and replacement, and
 * then possibly to the remote, whose stored callbacks the tests fire by hand to play the server.
 * Results are read from the recorded events and by decoding the file directly, without the
 * controller. The last test kills a saving process at varied moments to check that the file on
 * disk stays whole.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "SaveTestSupport.h"
#include "data/save/AESDataEncoder.h"
#include "data/save/LocalSaveFile.h"
#include "data/save/SaveController.h"
#include "platform/fixtures/TempFolder.h"
#include "platform/prefs/MemoryPreferences.h"

using data::save::AESDataEncoder;
using data::save::LocalSaveFile;
using data::save::SaveController;
using namespace savetest;

namespace {

// Fails the last step of a write, where the finished temporary file takes the place of the save.
// While the flag is off it behaves like its base, so one object can serve a good save and then a
// failing one.
class FailingReplace : public LocalSaveFile {
  public:
    bool fail = false;

  protected:
    void Replace(const std::filesystem::path& from, const std::filesystem::path& to) override {
        if (fail)
            throw std::runtime_error("Cannot replace " + to.string() + " with " + from.string() +
                                     ": I/O error");
        LocalSaveFile::Replace(from, to);
    }
};

// A missing file reads as empty, just like an empty one, so tests that must tell them apart ask
// Exists.
platform::Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return platform::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The folder is created here because no save has run yet. The stream is a temporary that closes at
// the end of its statement, so the bytes are in the file before the controller reads it.
void WriteFile(const std::filesystem::path& path, const platform::Bytes& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Member order matters. The path needs the folder, and the controller comes last because Make
// reads the members above it while the rig is being initialised. Destruction runs backwards, so
// the folder outlives the controller.
struct ControllerRig {
    platform::testing::TempFolder folder{"salon-save"};
    std::string path = (folder.Path() / "Save" / "LocalSave.json").string();
    std::shared_ptr<AESDataEncoder> encoder = std::make_shared<AESDataEncoder>(kPassPhrase, kSalt);
    std::shared_ptr<RecordingEvents> events = std::make_shared<RecordingEvents>();
    std::shared_ptr<FakeRemote> remote = std::make_shared<FakeRemote>();
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    std::shared_ptr<platform::MemoryPreferences> preferences =
        std::make_shared<platform::MemoryPreferences>();
    std::shared_ptr<FailingReplace> file = std::make_shared<FailingReplace>();
    std::shared_ptr<SaveController> controller = Make(encoder);

    // Each controller made here shares the rig's events, remote, clock, preferences and file, so a
    // second one with another encoder is observed through the same members. The 120 is the remote
    // interval in seconds.
    std::shared_ptr<SaveController> Make(std::shared_ptr<data::save::ISaveDataEncoder> withEncoder) {
        return std::make_shared<SaveController>(std::move(withEncoder), events, remote, clock, 120,
                                                preferences, file);
    }
    // Decodes with the rig's own encoder and throws if the file cannot be decoded, which fails the
    // calling test.
    std::string Stored() const { return encoder->DecodeData(ReadFile(path)); }
};

constexpr const char* kSaveError =
    "LocalSaveError:#Save# Exception thrown while trying to save. Exception Message: ";
constexpr const char* kLoadError =
    "LocalLoadError:#Save# Exception thrown while trying to load. Exception Message: ";

}  // namespace

TEST(SaveController, SaveCreatesTheFolderAndWritesTheEncipheredTextWithNothingLeftBeside) {
    ControllerRig rig;
    rig.controller->Save(R"({"timestamp":1})", rig.path, "Save", false);
    EXPECT_EQ(rig.Stored(), R"({"timestamp":1})");
    // The local result must be the first event reported.
    EXPECT_EQ(rig.events->events.front(), "LocalSaveSuccess");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(rig.folder.Path() / "Save"))
        names.push_back(entry.path().filename().string());
    // Listing the whole folder catches a leftover temporary file as well as an unwanted backup.
    EXPECT_EQ(names, std::vector<std::string>{"LocalSave.json"});
}

TEST(SaveController, RemoteCopyGoesOnlyWhenStrictlyMoreThanTheIntervalPassedSinceTheLastSuccess) {
    ControllerRig rig;
    struct Step {
        int now;
        bool force;
        std::optional<bool> remoteAnswer;  // none: no remote save expected
        int lastAfter;
    };
    // The steps build on each other. At 1120 exactly 120 s have passed, so nothing is sent; 1121
    // is due, but the refusal leaves the last time at 1000, so 1122 is due again. At 1130 only 8 s
    // have passed since 1122, and the force flag alone sends the copy.
    const Step steps[] = {
        {1000, false, true, 1000},   // a new install has never saved remotely
        {1100, false, {}, 1000},     // 100 s
        {1120, false, {}, 1000},     // exactly the interval stays local
        {1121, false, false, 1000},  // due; the server refuses
        {1122, false, true, 1122},   // a failed remote save is retried at once
        {1130, true, true, 1130},    // forced
    };
    for (const auto& step : steps) {
        rig.clock->now = step.now;
        const std::size_t before = rig.remote->requests.size();
        rig.controller->Save("{}", rig.path, "Save", step.force);
        // This has to stop the test on a mismatch, because the code below takes the last request,
        // which must be the one this step caused.
        ASSERT_EQ(rig.remote->requests.size(), before + (step.remoteAnswer ? 1 : 0)) << step.now;
        if (step.remoteAnswer) {
            const auto& request = rig.remote->requests.back();
            EXPECT_EQ(request.dataName, "Save");
            EXPECT_EQ(request.content, "{}");
            // The last save time moves only when the success callback runs, not when the request
            // is sent.
            if (*step.remoteAnswer)
                request.onSaved();
            else
                request.onError("#Save# SAVE CALL ERROR CODE: 7");
        }
        EXPECT_EQ(rig.controller->LastServerSaveTime(), step.lastAfter) << step.now;
    }
    // The time is also written to the preferences, not just held in the controller.
    EXPECT_EQ(rig.preferences->GetInt("LAST_SERVER_SAVE_TIME", -1), 1130);
    const std::vector<std::string> remoteEvents = {"RemoteSaveSuccess",
                                                   "RemoteSaveError:#Save# SAVE CALL ERROR CODE: 7",
                                                   "RemoteSaveSuccess", "RemoteSaveSuccess"};
    std::vector<std::string> seen;
    // A prefix test drops the local events that each step records as well.
    for (const auto& e : rig.events->events)
        if (e.rfind("Remote", 0) == 0) seen.push_back(e);
    EXPECT_EQ(seen, remoteEvents);
}

TEST(SaveController, FailedReplaceLeavesThePreviousSaveReadableAndStillSendsTheRemoteCopy) {
    ControllerRig rig;
    rig.clock->now = 1000;
    rig.controller->Save("old", rig.path, "Save", false);
    ASSERT_EQ(rig.remote->requests.size(), 1u);
    // Confirming the first copy sets the last time to 1000, so the save at 1500 is due for the
    // remote.
    rig.remote->requests.front().onSaved();
    rig.file->fail = true;
    rig.clock->now = 1500;
    // Cleared so that the first event below belongs to the failing save.
    rig.events->events.clear();
    rig.controller->Save("new", rig.path, "Save", false);
    ASSERT_FALSE(rig.events->events.empty());
    EXPECT_EQ(rig.events->events.front(), std::string(kSaveError) + "Cannot replace " + rig.path + " with " +
                                              LocalSaveFile::TemporaryPath(rig.path).string() +
                                              ": I/O error");
    // The old file is untouched because the new text had only reached the temporary file, which is
    // then removed.
    EXPECT_EQ(rig.Stored(), "old");
    EXPECT_FALSE(LocalSaveFile::Exists(LocalSaveFile::TemporaryPath(rig.path)));
    ASSERT_EQ(rig.remote->requests.size(), 2u);
    EXPECT_EQ(rig.remote->requests.back().content, "new");
}

TEST(SaveController, EncoderFailureIsReportedAndWritesNothing) {
    ControllerRig rig;
    const auto controller = rig.Make(std::make_shared<AESDataEncoder>("", ""));
    controller->Save("{}", rig.path, "Save", false);
    ASSERT_FALSE(rig.events->events.empty());
    EXPECT_EQ(
        rig.events->events.front(),
        std::string(kSaveError) + "The save cipher has no key: its pass phrase or salt is not configured.");
    // Encoding comes before anything is put at the save path, so a refusal there leaves no file.
    EXPECT_FALSE(LocalSaveFile::Exists(rig.path));
}

TEST(SaveController, UnreadableFileIsALoadErrorAndIsKeptAsTheBackupOnceBeforeTheNextSave) {
    struct Row {
        const char* name;
        std::optional<platform::Bytes> file;  // none: no file
    };
    // These are the ways a load can fail: no file, bytes that are not whole blocks, no bytes, and
    // whole blocks under a different key. Keys and texts are fixed, so the last row behaves the
    // same on every run.
    const Row rows[] = {
        {"missing", std::nullopt},
        {"damaged", platform::Bytes{1, 2, 3, 4, 5}},
        {"empty", platform::Bytes{}},
        {"other key", AESDataEncoder("OtherPhrase012345678", kSalt).EncodeData(std::string(64, 'z'))},
    };
    for (const auto& row : rows) {
        ControllerRig rig;
        if (row.file) WriteFile(rig.path, *row.file);
        rig.controller->LoadLocal(rig.path);
        ASSERT_EQ(rig.events->events.size(), 1u) << row.name;
        EXPECT_EQ(rig.events->events[0].rfind(kLoadError, 0), 0u) << rig.events->events[0];
        if (!row.file) {
            EXPECT_EQ(rig.events->events[0],
                      std::string(kLoadError) + "Cannot open " + rig.path + ": No such file or directory");
        }

        // The first save must move the unreadable file to the backup. The second must leave that
        // backup alone, or the readable "first" would overwrite the only copy of the original
        // bytes.
        rig.controller->Save("first", rig.path, "Save", false);
        rig.controller->Save("second", rig.path, "Save", false);
        EXPECT_EQ(rig.Stored(), "second") << row.name;
        const auto backup = LocalSaveFile::BackupPath(rig.path);
        if (row.file) {
            EXPECT_EQ(ReadFile(backup), *row.file) << row.name;
        } else {
            // With no file to begin with there is nothing to keep, and the two good saves must not
            // create a backup either.
            EXPECT_FALSE(LocalSaveFile::Exists(backup)) << row.name;
        }
    }
}

TEST(SaveController, FileMarkedUnusableAfterItReadIsKeptAsTheBackup) {
    ControllerRig rig;
    rig.controller->Save("not a record", rig.path, "Save", false);
    // The raw bytes are kept for comparison, since the backup must be the file itself and not a
    // re-encoded copy.
    const auto written = ReadFile(rig.path);
    rig.controller->LoadLocal(rig.path);
    EXPECT_EQ(rig.events->loaded, "not a record");
    // The file decoded without error, so the controller cannot tell that its content is useless;
    // the caller has to say so before the next save.
    rig.controller->MarkLocalFileUnusable();
    rig.controller->Save("{}", rig.path, "Save", false);
    EXPECT_EQ(ReadFile(LocalSaveFile::BackupPath(rig.path)), written);
    EXPECT_EQ(rig.Stored(), "{}");
}

TEST(SaveController, ServerAndBucketLoadsReportThroughTheirOwnCallbacks) {
    ControllerRig rig;
    // Requests wait in the fake until they are answered by index. The first pair gets success from
    // the server and an error from the bucket, the second pair the reverse, so all four callbacks
    // are used.
    rig.controller->LoadRemote("Save");
    rig.controller->LoadS3("Save");
    ASSERT_EQ(rig.remote->Kinds(), (std::vector<std::string>{"server", "bucket"}));
    rig.remote->requests[0].onLoaded("from server");
    rig.remote->requests[1].onError("HTTP error 404");
    rig.controller->LoadRemote("Save");
    rig.controller->LoadS3("Save");
    rig.remote->requests[2].onError("#Save# LOAD CALL ERROR CODE: 4");
    rig.remote->requests[3].onLoaded("from bucket");
    EXPECT_EQ(rig.events->events,
              (std::vector<std::string>{"RemoteLoadSuccess:from server", "S3LoadError:HTTP error 404",
                                        "RemoteLoadError:#Save# LOAD CALL ERROR CODE: 4",
                                        "S3LoadSuccess:from bucket"}));
}

// A process killed at any moment of a save leaves a save that reads back whole.
TEST(SaveController, KilledProcessAlwaysLeavesAReadableSave) {
    constexpr std::size_t kFiller = 300'000;
    ControllerRig rig;
    // Made before the child starts, so that its loop spends its time on saving, not on building texts.
    std::vector<std::string> contents;
    // The two texts have the same length but different filler letters. Their size makes a save
    // take long enough for the kills to land inside it.
    for (int n = 0; n < 2; ++n) {
        contents.push_back(
            nlohmann::json{{"timestamp", n}, {"filler", std::string(kFiller, 'a' + n)}}.dump());
    }
    // This save guarantees a readable file even if the child dies before finishing its first one.
    rig.controller->Save(contents[0], rig.path, "Save", false);
    // The wait before the kill grows from 2000 microseconds in round 0 to 2000 + 1733 * 15 = 27995
    // in the last round.
    for (int round = 0; round < 16; ++round) {
        const pid_t child = ::fork();
        // Has to stop the test: after a failed fork the id is -1, and kill with -1 would signal
        // every process the user may signal.
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto clock = std::make_shared<FakeClock>();
            // The child has its own controller without events, remote or preferences, so it does
            // nothing but write the local file.
            SaveController saver(std::make_shared<AESDataEncoder>(kPassPhrase, kSalt), {}, nullptr, clock,
                                 1'000'000, nullptr);
            // The loop never ends, so the child cannot leave this block and run the rig's
            // destructor, which would take the shared folder away from the parent. Starting at 1
            // makes its first save differ from the one made before the rounds.
            for (int n = 1;; ++n) saver.Save(contents[n % 2], rig.path, "Save", false);
        }
        // Spread over the phases of a save: encoding, writing, flushing, renaming.
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + 1733 * round));
        ::kill(child, SIGKILL);
        // Waiting for the child ensures that it has stopped writing before the file is read. The
        // status must show an end by signal, since a child that exited on its own would prove
        // nothing.
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        // With exceptions turned off, broken JSON gives a discarded value, so the failure can name
        // its round.
        const auto stored = nlohmann::json::parse(rig.Stored(), nullptr, false);
        ASSERT_FALSE(stored.is_discarded()) << "round " << round;
        // Either text is acceptable, as the kill may fall before or after a replacement; the full
        // filler length shows that nothing was cut off.
        EXPECT_EQ(stored["filler"].get<std::string>().size(), kFiller);
    }
}
