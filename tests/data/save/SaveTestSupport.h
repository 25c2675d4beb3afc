/*
 * Replaces the surroundings of the save code in tests, so that a test sets the time, answers
 * remote requests by hand and reads back what was reported. A remote call only queues a request
 * together with its callbacks, and it stays unanswered until the test invokes one of them. The two
 * listeners append each notification to an ordered list, so a test can compare a whole sequence at
 * once.
 */
#pragma once

// Shared pieces of the save tests: a record type, a scripted remote transport, a settable clock and the
// test cipher's key material.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/save/GamePersistentModelBase.h"
#include "data/save/ISaveDataEventListener.h"
#include "data/save/ISaveEventListener.h"
#include "data/save/ISaveRemoteService.h"
#include "data/save/ISaveTimeReader.h"
#include "platform/crypto/Bytes.h"

namespace savetest {

// The test cipher's pass phrase and salt, and the key and IV they derive to (computed apart from this
// code base, with Python's hashlib.pbkdf2_hmac over the SHA-256 of the phrase).
inline constexpr const char* kPassPhrase = "TestPhrase0123456789";
inline constexpr const char* kSalt = "TestSalt9";
// Key and IV are hex text and need FromHex before they can be compared with bytes: 64 digits give
// 32 bytes, the 32 digits of the IV give 16.
inline constexpr const char* kKeyHex = "e31dd3c980aa121d03ac974483932f5df25eef006dce06f9379012f0a33daafc";
inline constexpr const char* kIvHex = "e7291ac926ffddb5977de5e095504a31";

// Reads two digits at a time, so "e31d" gives the bytes 0xe3 and 0x1d. The bound i + 1 < size()
// also holds for an empty string, where size() - 1 would wrap around; a single digit left at the
// end is not read. std::stoi throws when it finds no digit in a pair.
inline platform::Bytes FromHex(const std::string& hex) {
    platform::Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

struct TestSave : data::save::GamePersistentModelBase {
    std::string name;
    std::map<std::string, int> counts;

    template <class V>
    void Describe(V& v) {
        // Visits the base's fields ahead of name and counts; without this call a visitor would see
        // only the two fields added here.
        GamePersistentModelBase::Describe(v);
        v("name", name);
        v("counts", counts);
    }
};

// Time stands still at now until the test changes it, so checks that depend on time give the same
// result on every run.
class FakeClock : public data::save::ISaveTimeReader {
  public:
    [[nodiscard]] int GetCurrentTimestamp() const override { return now; }
    int now = 0;
};

// Records every remote request; the test answers the pending ones.
class FakeRemote : public data::save::ISaveRemoteService {
  public:
    // A save leaves onLoaded empty and both kinds of load leave onSaved empty, so a test must
    // answer with the callback that fits kind.
    struct Request {
        std::string kind;  // "save", "server", "bucket"
        std::string dataName;
        std::string content;
        OnSuccess onSaved;
        OnLoaded onLoaded;
        OnError onError;
    };

    void Save(const std::string& dataName, const std::string& contentToSave, OnSuccess onOk,
              OnError onError) override {
        // The callbacks are moved into the request, so they outlive this call and can be invoked
        // after it has returned.
        requests.push_back({"save", dataName, contentToSave, std::move(onOk), nullptr, std::move(onError)});
    }
    void LoadServerCall(const std::string& dataName, OnLoaded onOk, OnError onError) override {
        requests.push_back({"server", dataName, "", nullptr, std::move(onOk), std::move(onError)});
    }
    void LoadWebRequest(const std::string& dataName, OnLoaded onOk, OnError onError) override {
        requests.push_back({"bucket", dataName, "", nullptr, std::move(onOk), std::move(onError)});
    }

    [[nodiscard]] std::vector<std::string> Kinds() const {
        std::vector<std::string> kinds;
        for (const auto& r : requests) kinds.push_back(r.kind);
        return kinds;
    }

    // Kept in call order and not removed when answered, so the size counts calls made, not calls
    // pending. Adding a request may reallocate the vector, so hold an index rather than a
    // reference across further calls.
    std::vector<Request> requests;
};

// Every callback of the service's listener interface, in order.
class RecordingEvents : public data::save::ISaveEventListener {
  public:
    void OnLocalSaveSuccess() override { events.push_back("LocalSaveSuccess"); }
    void OnLocalLoadSuccess(const std::string& data) override {
        events.push_back("LocalLoadSuccess");
        // The text of a local load goes to its own member, while the remote and S3 loads append
        // theirs to the event after a colon. A later local load replaces it.
        loaded = data;
    }
    void OnLocalSaveError(const std::string& error) override { events.push_back("LocalSaveError:" + error); }
    void OnLocalLoadError(const std::string& error) override { events.push_back("LocalLoadError:" + error); }
    void OnRemoteSaveSuccess() override { events.push_back("RemoteSaveSuccess"); }
    void OnRemoteLoadSuccess(const std::string& data) override {
        events.push_back("RemoteLoadSuccess:" + data);
    }
    void OnRemoteSaveError(const std::string& error) override {
        events.push_back("RemoteSaveError:" + error);
    }
    void OnRemoteLoadError(const std::string& error) override {
        events.push_back("RemoteLoadError:" + error);
    }
    void OnS3LoadSuccess(const std::string& data) override { events.push_back("S3LoadSuccess:" + data); }
    void OnS3LoadError(const std::string& error) override { events.push_back("S3LoadError:" + error); }

    std::vector<std::string> events;
    std::string loaded;
};

class RecordingListener : public data::save::ISaveDataEventListener {
  public:
    void OnSaveDataLoadFinished(const std::shared_ptr<data::save::GamePersistentModelBase>& model) override {
        events.push_back("LoadFinished");
        // Shared ownership keeps the model alive for later checks. A failed load does not reset
        // it, so check the events as well.
        finishedWith = model;
    }
    void OnSaveDataLoadFailed() override { events.push_back("LoadFailed"); }
    void OnSaveDataSaveFinished() override { events.push_back("SaveFinished"); }
    void OnSaveDataSaveFailed() override { events.push_back("SaveFailed"); }

    std::vector<std::string> events;
    std::shared_ptr<data::save::GamePersistentModelBase> finishedWith;
};

}  // namespace savetest
