/*
 * Drives the save service through loading, saving and their failures, and checks the file on disk,
 * the requests recorded by the fake remote, the listener's events and the log. Remote answers are
 * played by hand: a test calls the callbacks stored in a recorded request, so it decides when and
 * how a load or save ends. Initialize has to come before Load or Save, and the user's
 * data_save_time and the local file are set up before the load that reads them. Files are also
 * enciphered and deciphered here outside the service, so its format is checked from both sides.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "SaveServiceRig.h"
#include "data/save/AESDataEncoder.h"
#include "data/save/LocalSaveFile.h"
#include "data/save/SaveService.h"
#include "platform/crypto/Rijndael.h"
#include "platform/log/LogCapture.h"

using namespace savetest;
using data::save::AESDataEncoder;
using data::save::LocalSaveFile;

namespace {

// A file that cannot be opened gives an empty result, not an error. The stream-buffer iterators
// copy raw bytes, so whitespace values in the ciphertext are kept.
platform::Bytes ReadSaveFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return platform::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The stream is a temporary that closes at the end of its statement, so the file is complete
// before the service opens it.
void WriteSaveFile(const std::filesystem::path& path, const platform::Bytes& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A file as another AES implementation writes it with the independently derived key.
platform::Bytes IndependentFile(const std::string& text) {
    // Uses the raw key and IV bytes, not the pass phrase and salt, so loading this file also
    // checks the encoder's key derivation. value() throws if enciphering gave nothing.
    return platform::Rijndael::EncryptCbc(FromHex(kKeyHex), FromHex(kIvHex), platform::AsBytes(text)).value();
}

// The name goes in unescaped, so it must not contain quotes or backslashes. Record(4000, "old")
// gives {"timestamp":4000,"name":"old"}, without counts.
std::string Record(int timestamp, const std::string& name = "") {
    return "{\"timestamp\":" + std::to_string(timestamp) + ",\"name\":\"" + name + "\"}";
}

}  // namespace

// A local record at least as new as the server's data_save_time is used without any request. An
// older record, read from the file or made fresh, makes the service ask the bucket first, then the
// server if the bucket fails or its text is no record. The listener gets the copy that arrived,
// but that copy replaces the record in memory only if it is newer: with 4000 on disk, 5000 as the
// server time and 3000 from the bucket, the listener gets 3000 and memory keeps 4000.
TEST(SaveService, LoadChainPicksTheNewestCopyByTheTimestampRules) {
    // A remote answer: a record with this timestamp, other text, or an error.
    struct Answer {
        std::string kind;
        std::optional<std::string> text;  // none: error
    };
    struct Row {
        const char* name;
        std::optional<std::string> localFile;  // enciphered into the file; none: no file
        int dataSaveTime;
        std::vector<Answer> answers;
        std::vector<std::string> events;
        int finishedWith;  // timestamp of the record handed to OnSaveDataLoadFinished, -1 for none
        int inMemory;
        const char* logLine = nullptr;
        // Timestamp of the record created when no local one could be loaded. At 9000 against a
        // server time of 5000 the difference is -4000, so no request is made and the load ends as
        // failed.
        int freshTimestamp = 0;
        bool garbageFile = false;
    };
    // The seconds in the log lines are the server time minus the timestamp in memory: 5000 - 0 on
    // a reinstall, 5000 - 4000 with an older file.
    const Row rows[] = {
        {"first start, new account",
         std::nullopt,
         0,
         {},
         {"LoadFailed"},
         -1,
         0,
         "Remote load failed with error NO_REMOTE_SAVE"},
        {"reinstall: bucket copy",
         std::nullopt,
         5000,
         {{"bucket", Record(5000)}},
         {"LoadFinished"},
         5000,
         5000,
         "#Save# Remote save is newer than local save model by 5000 seconds. Loading S3 save."},
        {"reinstall: bucket fails, server copy",
         std::nullopt,
         5000,
         {{"bucket", std::nullopt}, {"server", Record(5000)}},
         {"LoadFinished"},
         5000,
         5000,
         "#Save# Remote save is newer than local save model by 5000 seconds. Loading remote save."},
        {"reinstall: bucket copy is no record",
         std::nullopt,
         5000,
         {{"bucket", "<html>"}, {"server", Record(5000)}},
         {"LoadFinished"},
         5000,
         5000,
         "#Save# Loaded save data from remote server."},
        {"reinstall: both fail",
         std::nullopt,
         5000,
         {{"bucket", std::nullopt}, {"server", std::nullopt}},
         {"LoadFailed"},
         -1,
         0,
         "Remote load failed with error boom"},
        {"reinstall: server copy is no record",
         std::nullopt,
         5000,
         {{"bucket", std::nullopt}, {"server", "[]"}},
         {"LoadFailed"},
         -1,
         0,
         "Remote load failed with error DESERIALIZATION_ERROR"},
        {"local as new as the server's",
         Record(5000),
         5000,
         {},
         {"LoadFinished"},
         5000,
         5000,
         "#Save# Loaded save data from local file "},
        {"local newer than the server's", Record(6000), 5000, {}, {"LoadFinished"}, 6000, 6000},
        {"local older, bucket newer",
         Record(4000),
         5000,
         {{"bucket", Record(5000)}},
         {"LoadFinished"},
         5000,
         5000,
         "#Save# Remote save is newer than local save model by 1000 seconds. Loading S3 save."},
        {"local older, bucket copy older still",
         Record(4000),
         5000,
         {{"bucket", Record(3000)}},
         {"LoadFinished"},
         3000,
         4000,
         "#Save# Loaded save data from remote S3."},
        {"local decrypts but is no JSON",
         std::string("{\"timestamp\":"),
         0,
         {},
         {"LoadFailed"},
         -1,
         0,
         "#Save# Local load failed. Trying to load from remote."},
        {"local damaged, bucket copy",
         std::nullopt,
         5000,
         {{"bucket", Record(5000)}},
         {"LoadFinished"},
         5000,
         5000,
         "#Save# Local load failed. Trying to load from remote.",
         0,
         true},
        {"fresh record newer than the server's",
         std::nullopt,
         5000,
         {},
         {"LoadFailed"},
         -1,
         9000,
         "#Save# Remote save is older than local save by -4000 seconds. Ignoring S3 load operation.",
         9000},
    };
    for (const auto& row : rows) {
        ServiceRig rig;
        rig.user->data_save_time = row.dataSaveTime;
        rig.generator->freshTimestamp = row.freshTimestamp;
        if (row.localFile)
            WriteSaveFile(rig.LocalFile(), AESDataEncoder(kPassPhrase, kSalt).EncodeData(*row.localFile));
        // 48 bytes are three whole AES blocks, so the length is valid for CBC and the content is
        // what has to be rejected.
        if (row.garbageFile) WriteSaveFile(rig.LocalFile(), platform::Bytes(48, 7));
        platform::LogCapture log;
        rig.service->Initialize();
        rig.service->Load(rig.listener);
        for (std::size_t i = 0; i < row.answers.size(); ++i) {
            // The next request has to be there as soon as the previous callback returns. Stopping
            // here also keeps the index below within range.
            ASSERT_EQ(rig.remote->requests.size(), i + 1) << row.name;
            const auto& request = rig.remote->requests[i];
            EXPECT_EQ(request.kind, row.answers[i].kind) << row.name;
            EXPECT_EQ(request.dataName, "Save") << row.name;
            if (row.answers[i].text)
                request.onLoaded(*row.answers[i].text);
            else
                request.onError("boom");
        }
        EXPECT_EQ(rig.remote->requests.size(), row.answers.size()) << row.name;
        EXPECT_EQ(rig.listener->events, row.events) << row.name;
        EXPECT_EQ(rig.listener->finishedWith ? rig.listener->finishedWith->timestamp : -1, row.finishedWith)
            << row.name;
        ASSERT_NE(rig.Model(), nullptr) << row.name;
        EXPECT_EQ(rig.Model()->timestamp, row.inMemory) << row.name;
        if (row.logLine) {
            EXPECT_TRUE(log.ContainsSubstring(row.logLine)) << row.name << ": " << row.logLine;
        }
    }
}

// The local 4000 is older than the server's 5000, so the bucket is asked, but its copy is also
// 4000. Equal is not newer, so the name from the file stays.
TEST(SaveService, TieKeepsTheRecordInMemory) {
    ServiceRig rig;
    rig.user->data_save_time = 5000;
    WriteSaveFile(rig.LocalFile(), AESDataEncoder(kPassPhrase, kSalt).EncodeData(Record(4000, "local")));
    rig.service->Initialize();
    rig.service->Load(rig.listener);
    rig.remote->requests.at(0).onLoaded(Record(4000, "bucket"));
    EXPECT_EQ(rig.Model()->name, "local");
}

TEST(SaveService, FileWrittenByAnotherAesImplementationLoads) {
    ServiceRig rig;
    WriteSaveFile(rig.LocalFile(),
                  IndependentFile(R"({"timestamp":4242,"name":"from elsewhere","counts":{"a":1}})"));
    rig.service->Initialize();
    rig.service->Load(rig.listener);
    EXPECT_EQ(rig.listener->events, std::vector<std::string>{"LoadFinished"});
    EXPECT_EQ(rig.Model()->name, "from elsewhere");
    EXPECT_EQ(rig.Model()->counts.at("a"), 1);
}

TEST(SaveService, SaveWritesTheRecordsJsonEncipheredAndSendsTheSameTextRemotely) {
    ServiceRig rig;
    rig.clock->now = 1000;
    rig.generator->fill = [](TestSave& s) {
        s.name = "salon";
        s.counts["chairs"] = 3;
    };
    rig.service->Initialize();
    platform::LogCapture log;
    rig.service->Save(rig.listener);

    const std::string expected = R"({"timestamp":1000,"name":"salon","counts":{"chairs":3}})";
    const auto plain =
        platform::Rijndael::DecryptCbc(FromHex(kKeyHex), FromHex(kIvHex), ReadSaveFile(rig.LocalFile()));
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(platform::ToText(*plain), expected);
    ASSERT_EQ(rig.remote->requests.size(), 1u);
    EXPECT_EQ(rig.remote->requests[0].content, expected);
    rig.remote->requests[0].onSaved();
    // One save reports twice: once for the file and once when the remote confirms.
    EXPECT_EQ(rig.listener->events, (std::vector<std::string>{"SaveFinished", "SaveFinished"}));
    EXPECT_TRUE(log.Contains("#Save# Saved save data to local file " + rig.LocalFile().string()));
    EXPECT_TRUE(log.Contains("#Save# Saved save data to remote server."));
    // The clock and the record both stand at 1000 here, so this check does not tell which of them
    // is stored.
    EXPECT_EQ(rig.preferences->GetInt("LAST_SERVER_SAVE_TIME", 0), 1000);
    EXPECT_FALSE(log.ContainsSubstring(kPassPhrase));
    EXPECT_FALSE(log.ContainsSubstring(kSalt));
}

TEST(SaveService, EmptyOrFailedSerialisationWritesNothingAndReportsTheSaveAsFailed) {
    struct UnregisteredSave : TestSave {};  // its runtime type cannot be written
    struct Row {
        const char* name;
        std::function<std::shared_ptr<TestSave>()> replace;
    };
    const Row rows[] = {
        {"no record", [] { return std::shared_ptr<TestSave>(); }},
        {"record that does not serialise", [] { return std::make_shared<UnregisteredSave>(); }},
    };
    for (const auto& row : rows) {
        ServiceRig rig;
        rig.service->Initialize();
        // Leaves a file whose bytes the failing save must not change; the empty weak pointer means
        // no listener is told.
        rig.service->Save({});  // a good save first
        const auto before = ReadSaveFile(rig.LocalFile());
        rig.remote->requests.clear();
        rig.clock->now = 100'000;  // the remote copy would be due
        rig.generator->replace = row.replace;
        platform::LogCapture log;
        rig.service->Save(rig.listener);
        EXPECT_EQ(rig.listener->events, std::vector<std::string>{"SaveFailed"}) << row.name;
        EXPECT_EQ(ReadSaveFile(rig.LocalFile()), before) << row.name;
        EXPECT_TRUE(rig.remote->requests.empty()) << row.name;
        EXPECT_TRUE(log.Contains("#Save# The save record gave no text; nothing was written.")) << row.name;
    }
}

// The file deciphers properly but holds an array, so the load fails. The next save keeps those
// exact bytes at the backup path, while the main file gets a new record with the default fields.
TEST(SaveService, LocalFileThatIsNoRecordIsKeptAsTheBackupWhenTheNextSaveReplacesIt) {
    ServiceRig rig;
    const auto foreign = AESDataEncoder(kPassPhrase, kSalt).EncodeData("[1,2,3]");
    WriteSaveFile(rig.LocalFile(), foreign);
    rig.service->Initialize();
    rig.service->Load(rig.listener);
    EXPECT_EQ(rig.listener->events, std::vector<std::string>{"LoadFailed"});
    rig.service->Save({});
    EXPECT_EQ(ReadSaveFile(LocalSaveFile::BackupPath(rig.LocalFile())), foreign);
    EXPECT_EQ(AESDataEncoder(kPassPhrase, kSalt).DecodeData(ReadSaveFile(rig.LocalFile())),
              R"({"timestamp":0,"name":"","counts":{}})");
}

TEST(SaveService, LocalWriteErrorIsLoggedAndReported) {
    ServiceRig rig;
    std::filesystem::create_directories(rig.LocalFile());  // a folder where the file should go
    rig.service->Initialize();
    platform::LogCapture log;
    rig.service->Save(rig.listener);
    EXPECT_EQ(rig.listener->events.front(), "SaveFailed");
    EXPECT_TRUE(log.ContainsSubstring(
        "Failed to save game to local file " + rig.LocalFile().string() +
        " with error #Save# Exception thrown while trying to save. Exception Message: "));
}

TEST(SaveService, WithoutAPersistentFolderThereIsNoLocalFile) {
    ServiceRig rig(std::filesystem::path{});
    platform::LogCapture log;
    rig.service->Initialize();
    EXPECT_TRUE(log.Contains("#Save# No persistent data folder is set; there is no local save file."));
    EXPECT_EQ(rig.service->LocalSaveFilePath(), "");
    rig.service->Save(rig.listener);
    EXPECT_EQ(rig.listener->events.front(), "SaveFailed");
}

// Both calls must report from inside themselves, since nothing is stepped or answered here, and
// neither may reach the remote.
TEST(SaveService, BeforeInitialiseLoadAndSaveFailAtOnce) {
    ServiceRig rig;
    rig.service->Load(rig.listener);
    rig.service->Save(rig.listener);
    EXPECT_EQ(rig.listener->events, (std::vector<std::string>{"LoadFailed", "SaveFailed"}));
    EXPECT_TRUE(rig.remote->requests.empty());
}

// The exception is stopped inside the service and logged with the callback's name and its message;
// Save returns normally and the file is on disk.
TEST(SaveService, ThrowingListenerIsLoggedAndTheServiceGoesOn) {
    struct Throwing : RecordingListener {
        void OnSaveDataSaveFinished() override { throw std::runtime_error("listener broke"); }
    };
    ServiceRig rig;
    auto listener = std::make_shared<Throwing>();
    rig.service->Initialize();
    platform::LogCapture log;
    rig.service->Save(listener);
    EXPECT_TRUE(log.Contains("#Save# The save listener's OnSaveDataSaveFinished failed: listener broke"));
    EXPECT_TRUE(std::filesystem::exists(rig.LocalFile()));
}

// The service keeps one listener for loads and saves together. The save replaces the one given to
// the pending load, so the bucket's answer arrives as LoadFinished at the second listener.
TEST(SaveService, LaterOperationReplacesTheListenerAndAnExpiredOneIsSkipped) {
    ServiceRig rig;
    rig.user->data_save_time = 5000;
    rig.service->Initialize();
    rig.service->Load(rig.listener);  // waits for the bucket
    auto other = std::make_shared<RecordingListener>();
    rig.service->Save(other);
    rig.remote->requests.at(0).onLoaded(Record(5000));
    EXPECT_EQ(rig.listener->events, std::vector<std::string>{});
    EXPECT_EQ(other->events, (std::vector<std::string>{"SaveFinished", "LoadFinished"}));
    other.reset();
    rig.service->Save(std::weak_ptr<data::save::ISaveDataEventListener>());  // nothing to call
}

// The requested type is checked against the record's runtime type: its own type and its base
// succeed, while a sibling under the same base gives null.
TEST(SaveService, PersistentModelIsOnlyGivenAsItsOwnType) {
    ServiceRig rig;
    rig.service->Initialize();
    EXPECT_NE(rig.service->GetPersistentModel<TestSave>(), nullptr);
    EXPECT_NE(rig.service->GetPersistentModel<data::save::GamePersistentModelBase>(), nullptr);
    struct OtherSave : data::save::GamePersistentModelBase {};
    EXPECT_EQ(rig.service->GetPersistentModel<OtherSave>(), nullptr);
}

// With a server time of 5000 and both remote copies failing, a remote save could overwrite
// progress that was never loaded, so it is withheld. The saves made meanwhile are stamped 4999,
// one below the server time, instead of the clock's 100000. A later load therefore still sees 5000
// as newer and asks the bucket; a file stamped 100000 would count as newer and the server's save
// would not be fetched.
TEST(SaveService, WhileTheServersNewerSaveCannotBeLoadedSavesStayLocalUntilAServerLoadSucceeds) {
    struct Row {
        const char* name;
        std::optional<std::string> localFile;
    };
    const Row rows[] = {{"no local file", std::nullopt}, {"older local file", Record(4000, "old")}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ServiceRig rig;
        rig.user->data_save_time = 5000;
        rig.clock->now = 100'000;  // the remote copy is due
        if (row.localFile)
            WriteSaveFile(rig.LocalFile(), AESDataEncoder(kPassPhrase, kSalt).EncodeData(*row.localFile));
        platform::LogCapture log;
        rig.service->Initialize();
        rig.service->Load(rig.listener);
        ASSERT_EQ(rig.remote->Kinds(), (std::vector<std::string>{"bucket"}));
        rig.remote->requests[0].onError("boom");
        ASSERT_EQ(rig.remote->Kinds(), (std::vector<std::string>{"bucket", "server"}));
        rig.remote->requests[1].onError("boom");
        EXPECT_TRUE(rig.service->IsRemoteSaveWithheld());
        EXPECT_TRUE(log.Contains(
            "#Save# The server holds a newer save than any loaded; saves stay local until it loads."));

        rig.remote->requests.clear();
        rig.service->Save(rig.listener);
        // Forcing does not get past the withholding either; both calls report SaveFinished without
        // a request.
        rig.service->ForceSaveInRemote(rig.listener);
        EXPECT_TRUE(rig.remote->requests.empty());
        EXPECT_EQ(rig.listener->events,
                  (std::vector<std::string>{"LoadFailed", "SaveFinished", "SaveFinished"}));
        // 18 characters reach up to and including the comma after 4999, so the name, which differs
        // between the rows, stays out of the comparison.
        EXPECT_EQ(AESDataEncoder(kPassPhrase, kSalt).DecodeData(ReadSaveFile(rig.LocalFile())).substr(0, 18),
                  R"({"timestamp":4999,)");

        // The next load (the next run's) still finds the server's save newer than the file written
        // meanwhile, and once it reaches the server's copy the remote saves go out again.
        rig.service->Load(rig.listener);
        ASSERT_EQ(rig.remote->Kinds(), (std::vector<std::string>{"bucket"}));
        rig.remote->requests[0].onLoaded(Record(5000, "server"));
        EXPECT_FALSE(rig.service->IsRemoteSaveWithheld());
        rig.remote->requests.clear();
        rig.clock->now = 200'000;
        rig.service->Save(rig.listener);
        EXPECT_EQ(rig.remote->Kinds(), (std::vector<std::string>{"save"}));
        // The save refreshed the loaded record and did not start a new one, so the server's name
        // is still there.
        EXPECT_EQ(rig.Model()->name, "server");
    }
}

// data_save_time is left at its default, so the load fails without a known newer save on the
// server, and a remote save has nothing to overwrite. The one recorded request is the save.
TEST(SaveService, AFailedLoadOfNoNewerServerSaveKeepsRemoteSaves) {
    ServiceRig rig;
    rig.clock->now = 100'000;
    rig.service->Initialize();
    rig.service->Load(rig.listener);  // new account: nothing on the server
    rig.service->Save(rig.listener);
    EXPECT_FALSE(rig.service->IsRemoteSaveWithheld());
    EXPECT_EQ(rig.remote->Kinds(), (std::vector<std::string>{"save"}));
}
