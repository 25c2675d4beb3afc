/*
 * Runs loading and saving as a chain of callbacks: a request goes to the controller, whose results
 * come back through the On... methods, and these either try the next source or report to the
 * listener. A load starts at the local file and can move on to the bucket copy and then the server
 * call, as long as the account's save time is newer than the record in memory. The record, the
 * latest listener and the withheld flag are shared by these steps. Inject and then Initialize must
 * run before Load or Save; without a controller both only report failure.
 */
#include "data/save/SaveServiceBase.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "data/account/UserModel.h"
#include "data/save/SaveController.h"
#include "data/save/SaveCoreAdapter.h"
#include "data/save/SaveEncoderSettings.h"
#include "data/save/SaveSettings.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Guarded.h"
#include "platform/log/Log.h"

namespace data::save {

using platform::Log;

SaveServiceBase::SaveServiceBase(std::filesystem::path persistentDataPath)
    : persistentDataPath_(std::move(persistentDataPath)) {}

SaveServiceBase::~SaveServiceBase() = default;

void SaveServiceBase::Inject(platform::DiContainer& container) {
    settings_ = container.Resolve<SaveSettings>();
    encoderSettings_ = container.Resolve<SaveEncoderSettings>();
    saveAdapter_ = container.Resolve<SaveCoreAdapter>();
    userModel_ = container.Resolve<account::UserModel>();
}

// Locking keeps the listener alive for the length of the call, and a listener that is gone is
// skipped silently. The guard stops an exception thrown by the listener from unwinding into the
// load or save step that reported.
template <class Call>
void SaveServiceBase::Report(const char* what, Call&& call) {
    const auto listener = listener_.lock();
    if (!listener) return;
    platform::GuardedOr(
        [&] { call(*listener); },
        [what](const std::string& message) {
            Log::Exception(std::string("#Save# The save listener's ") + what + " failed: " + message);
        });
}

// Kept out of the constructor because weak_from_this works only once a shared_ptr owns the
// service, and CreateNewModel is pure virtual in this class.
void SaveServiceBase::Initialize() {
    if (!settings_) settings_ = std::make_shared<SaveSettings>();
    persistentModel_ = CreateNewModel();
    const std::string key = encoderSettings_ ? encoderSettings_->EncodeKey : std::string();
    saveController_ = saveAdapter_ ? saveAdapter_->GetSaveController(eSaveEncodeType::AESEncryption,
                                                                     settings_->minSecondsBetweenRemoteSaves,
                                                                     key, weak_from_this())
                                   : nullptr;
    if (!saveController_)
        Log::Error("#Save# The save service has no save adapter; nothing will be loaded or saved.");
    if (persistentDataPath_.empty()) {
        Log::Error("#Save# No persistent data folder is set; there is no local save file.");
        localSaveFilePath_.clear();
    } else {
        // The parts are joined as plain strings, so the setting has to bring its own leading
        // separator; operator/ would drop the folder if its right side were an absolute path.
        localSaveFilePath_ = persistentDataPath_.string() + settings_->localSaveFilePath;
    }
}

// Later loads and saves find no controller and report failure, while a step already running holds
// its own copy of the pointer.
void SaveServiceBase::Dispose() { saveController_.reset(); }

// The result is a reference, so the fallback is static and outlives the call.
const std::string& SaveServiceBase::RemoteDataName() const {
    static const std::string fallback = SaveSettings().remoteSaveFilePath;
    return settings_ ? settings_->remoteSaveFilePath : fallback;
}

int SaveServiceBase::GetRemoteTimeStamp() const { return userModel_ ? userModel_->data_save_time : 0; }

// Positive when the server's save is newer: a record stamped 900 against a server time of 1000
// gives 100. A missing record counts as stamped 0.
long long SaveServiceBase::DiffToRemote() const {
    return CalculateTimeDiff(persistentModel_ ? persistentModel_->timestamp : 0, GetRemoteTimeStamp());
}

std::shared_ptr<GamePersistentModelBase> SaveServiceBase::SelectBestSaveModel(
    const std::shared_ptr<GamePersistentModelBase>& a, const std::shared_ptr<GamePersistentModelBase>& b) {
    // The strict comparison lets a win a tie. The load steps pass the record in memory as a, so a
    // loaded record with an equal stamp does not replace it.
    if (a && b) return a->timestamp < b->timestamp ? b : a;
    if (a) return a;
    if (b) return b;
    return CreateNewModel();
}

// --- load ---

void SaveServiceBase::Load(std::weak_ptr<ISaveDataEventListener> listener) {
    listener_ = std::move(listener);
    if (!saveController_) {
        Log::Error("#Save# Load called before the save service was initialised.");
        Report("OnSaveDataLoadFailed", [](ISaveDataEventListener& l) { l.OnSaveDataLoadFailed(); });
        return;
    }
    const auto controller = saveController_;  // a listener may dispose the service meanwhile
    controller->LoadLocal(localSaveFilePath_);
}

void SaveServiceBase::OnLocalLoadSuccess(const std::string& dataLoaded) {
    const auto record = DeserializeModel(dataLoaded);
    if (!record) {
        // It decrypted but is no record: as unreadable as a damaged file, and kept like one.
        if (saveController_) saveController_->MarkLocalFileUnusable();
        // Joins the path of a file that failed to read, so the server's copies are tried next.
        OnLocalLoadError("DESERIALIZATION_ERROR");
        return;
    }
    persistentModel_ = SelectBestSaveModel(persistentModel_, record);
    Log::Info("#Save# Loaded save data from local file " + localSaveFilePath_);
    // Tests the winner of the comparison, not the record just read. With a server time of 1000, a
    // winner stamped 1000 ends the load here and one stamped 999 goes on to the server's copies.
    if (persistentModel_->timestamp < GetRemoteTimeStamp()) {
        TryS3Load();
        return;
    }
    Report("OnSaveDataLoadFinished", [&](ISaveDataEventListener& l) { l.OnSaveDataLoadFinished(record); });
}

void SaveServiceBase::OnLocalLoadError(const std::string&) {
    Log::Warning("#Save# Local load failed. Trying to load from remote.");
    TryS3Load();
}

void SaveServiceBase::TryS3Load() {
    // 0 means the account has no remote save. TryRemoteLoad sees the same 0 and ends the load as
    // failed without sending a request.
    if (GetRemoteTimeStamp() == 0) {
        TryRemoteLoad();
        return;
    }
    const long long diff = DiffToRemote();
    if (diff < 0) {
        Log::Info("#Save# Remote save is older than local save by " + std::to_string(diff) +
                  " seconds. Ignoring S3 load operation.");
        Report("OnSaveDataLoadFailed", [](ISaveDataEventListener& l) { l.OnSaveDataLoadFailed(); });
        return;
    }
    Log::Info("#Save# Remote save is newer than local save model by " + std::to_string(diff) +
              " seconds. Loading S3 save.");
    if (const auto controller = saveController_) controller->LoadS3(RemoteDataName());
}

void SaveServiceBase::OnS3LoadSuccess(const std::string& dataLoaded) {
    const auto record = DeserializeModel(dataLoaded);
    // Bucket text that does not parse counts as a failed download, so the server call is tried
    // next.
    if (!record) {
        TryRemoteLoad();
        return;
    }
    persistentModel_ = SelectBestSaveModel(persistentModel_, record);
    // The server's save has now been read, so later saves may replace it again.
    remoteSaveWithheld_ = false;
    Log::Info("#Save# Loaded save data from remote S3.");
    Report("OnSaveDataLoadFinished", [&](ISaveDataEventListener& l) { l.OnSaveDataLoadFinished(record); });
}

void SaveServiceBase::OnS3LoadError(const std::string&) { TryRemoteLoad(); }

// The last source of a load: a failure here is reported to the listener. The times are compared
// again because this is reached after a bucket failure as well as straight from TryS3Load.
void SaveServiceBase::TryRemoteLoad() {
    if (GetRemoteTimeStamp() == 0) {
        OnRemoteLoadError("NO_REMOTE_SAVE");
        return;
    }
    const long long diff = DiffToRemote();
    if (diff < 0) {
        Log::Info("#Save# Remote save is older than local save by " + std::to_string(diff) +
                  " seconds. Ignoring remote load operation.");
        Report("OnSaveDataLoadFailed", [](ISaveDataEventListener& l) { l.OnSaveDataLoadFailed(); });
        return;
    }
    Log::Info("#Save# Remote save is newer than local save model by " + std::to_string(diff) +
              " seconds. Loading remote save.");
    if (const auto controller = saveController_) controller->LoadRemote(RemoteDataName());
}

void SaveServiceBase::OnRemoteLoadSuccess(const std::string& dataLoaded) {
    const auto record = DeserializeModel(dataLoaded);
    if (!record) {
        OnRemoteLoadError("DESERIALIZATION_ERROR");
        return;
    }
    persistentModel_ = SelectBestSaveModel(persistentModel_, record);
    remoteSaveWithheld_ = false;
    Log::Info("#Save# Loaded save data from remote server.");
    Report("OnSaveDataLoadFinished", [&](ISaveDataEventListener& l) { l.OnSaveDataLoadFinished(record); });
}

void SaveServiceBase::OnRemoteLoadError(const std::string& error) {
    Log::Warning("Remote load failed with error " + error);
    // With a server time of 1000 and a record stamped 900 the saves are withheld. With no remote
    // save the difference is not above 0 for any record stamped 0 or later, so a new player's
    // saves still reach the server.
    if (DiffToRemote() > 0) {
        remoteSaveWithheld_ = true;
        Log::Warning(
            "#Save# The server holds a newer save than any loaded; saves stay local until it loads.");
    }
    Report("OnSaveDataLoadFailed", [](ISaveDataEventListener& l) { l.OnSaveDataLoadFailed(); });
}

// --- save ---

void SaveServiceBase::Save(std::weak_ptr<ISaveDataEventListener> listener) {
    SaveWith(std::move(listener), false);
}

void SaveServiceBase::ForceSaveInRemote(std::weak_ptr<ISaveDataEventListener> listener) {
    SaveWith(std::move(listener), true);
}

void SaveServiceBase::SaveWith(std::weak_ptr<ISaveDataEventListener> listener, bool forceRemoteSave) {
    // The newest listener replaces the earlier one, so results of a load or save still running go
    // to it too.
    listener_ = std::move(listener);
    const auto controller = saveController_;
    if (!controller) {
        Log::Error("#Save# Save called before the save service was initialised.");
        Report("OnSaveDataSaveFailed", [](ISaveDataEventListener& l) { l.OnSaveDataSaveFailed(); });
        return;
    }
    const auto record = GenerateModel();
    // A record kept local while the server's newer save is unreadable is stamped just below that save, so
    // a later run still sees the server's copy as the newest and loads it instead of sending this one.
    if (record && remoteSaveWithheld_) record->timestamp = std::max(0, GetRemoteTimeStamp() - 1);
    const std::string text = record ? SerializeModel(*record) : std::string();
    // Nothing to store must never replace the stored save or the server's copy.
    if (text.empty()) {
        Log::Error("#Save# The save record gave no text; nothing was written.");
        Report("OnSaveDataSaveFailed", [](ISaveDataEventListener& l) { l.OnSaveDataSaveFailed(); });
        return;
    }
    // This comes before forceRemoteSave is looked at, so a forced save stays local too while the
    // flag is set.
    if (remoteSaveWithheld_) {
        controller->SaveLocal(text, localSaveFilePath_);
        return;
    }
    controller->Save(text, localSaveFilePath_, RemoteDataName(), forceRemoteSave);
}

void SaveServiceBase::OnLocalSaveSuccess() {
    Log::Info("#Save# Saved save data to local file " + localSaveFilePath_);
    Report("OnSaveDataSaveFinished", [](ISaveDataEventListener& l) { l.OnSaveDataSaveFinished(); });
}

void SaveServiceBase::OnLocalSaveError(const std::string& error) {
    Log::Error("Failed to save game to local file " + localSaveFilePath_ + " with error " + error);
    Report("OnSaveDataSaveFailed", [](ISaveDataEventListener& l) { l.OnSaveDataSaveFailed(); });
}

// One save can report twice, once for the local file and once for the server copy, so a listener
// must accept more than one result per request, even a success and a failure.
void SaveServiceBase::OnRemoteSaveSuccess() {
    Log::Info("#Save# Saved save data to remote server.");
    Report("OnSaveDataSaveFinished", [](ISaveDataEventListener& l) { l.OnSaveDataSaveFinished(); });
}

void SaveServiceBase::OnRemoteSaveError(const std::string&) {
    Report("OnSaveDataSaveFailed", [](ISaveDataEventListener& l) { l.OnSaveDataSaveFailed(); });
}

}  // namespace data::save
