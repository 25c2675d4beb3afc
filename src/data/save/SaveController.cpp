/*
 * Runs saves and loads and reports each outcome to the listener. A save always goes to the device
 * file first, then to the server when the minimum interval has passed or the caller forces it.
 * Local work runs inside the call and turns exceptions into error reports; remote work ends in
 * callbacks, which hold only weak references. Two pieces of state link separate calls: the stored
 * time of the last successful server save, which spaces uploads, and a flag from a failed local
 * load, which makes the next save keep the unreadable file as a backup.
 */
#include "data/save/SaveController.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

#include "data/save/ISaveDataEncoder.h"
#include "data/save/ISaveEventListener.h"
#include "data/save/ISaveRemoteService.h"
#include "data/save/ISaveTimeReader.h"
#include "data/save/LocalSaveFile.h"
#include "platform/log/Guarded.h"
#include "platform/prefs/IPreferences.h"

namespace data::save {
namespace {

constexpr const char* kSaveFailure = "#Save# Exception thrown while trying to save. Exception Message: ";
constexpr const char* kLoadFailure = "#Save# Exception thrown while trying to load. Exception Message: ";
constexpr const char* kNoRemote = "#Save# The save has no remote transport.";

// Runs `body`; the message of whatever it throws, or none.
template <class Body>
std::optional<std::string> ErrorOf(Body&& body) {
    // Stays empty when the body finishes without throwing, so callers can use the result directly
    // as a success test.
    std::optional<std::string> error;
    platform::GuardedOr(body, [&error](const std::string& message) { error = message; });
    return error;
}

}  // namespace

SaveController::SaveController(std::shared_ptr<const ISaveDataEncoder> encoder,
                               std::weak_ptr<ISaveEventListener> listener,
                               std::shared_ptr<ISaveRemoteService> remote,
                               std::shared_ptr<const ISaveTimeReader> timeReader, int minServerDelay,
                               std::shared_ptr<platform::IPreferences> preferences,
                               std::shared_ptr<LocalSaveFile> file)
    : localSaveEncoder_(std::move(encoder)),
      saveEventListener_(std::move(listener)),
      remoteSaveHandler_(std::move(remote)),
      saveTimeReader_(std::move(timeReader)),
      minServerDelay_(minServerDelay),
      preferences_(std::move(preferences)),
      file_(file ? std::move(file) : std::make_shared<LocalSaveFile>()) {}

int SaveController::LastServerSaveTime() const {
    // Without preferences or a stored value this is 0, so the interval counts from the Unix epoch
    // and a first save with a normal clock is due at once.
    return preferences_ ? preferences_->GetInt(PLAYER_PREF_SAVE_KEY, 0) : 0;
}

void SaveController::SetLastServerSaveTime(int value) {
    if (preferences_) preferences_->SetInt(PLAYER_PREF_SAVE_KEY, value);
}

void SaveController::Save(const std::string& content, const std::string& filePath,
                          const std::string& dataName, bool forceRemoteSave) {
    // A file or encoder error is reported to the listener and not thrown, so the remote part below
    // still gets its turn.
    SaveLocal(content, filePath);
    const int now = saveTimeReader_ ? saveTimeReader_->GetCurrentTimestamp() : 0;
    // Widened: a clock far from the stored time must not overflow into "not due".
    const long long sinceLast = static_cast<long long>(now) - LastServerSaveTime();
    // The comparison is strict: with a stored time of 1000 and a delay of 60, a save at 1060 stays
    // local and one at 1061 is also sent.
    if (sinceLast > minServerDelay_ || forceRemoteSave) SaveRemote(content, dataName);
}

void SaveController::SaveLocal(const std::string& content, const std::string& filePath) {
    const auto error = ErrorOf([&] {
        if (!localSaveEncoder_) throw std::runtime_error("The save has no encoder.");
        // Encoding comes before any file operation, so a missing key or a failing cipher leaves
        // the existing file where it is.
        const platform::Bytes bytes = localSaveEncoder_->EncodeData(content);
        // If the move fails, the exception skips both the reset of the flag and the write: the
        // unreadable file stays, and the next save tries to move it again.
        if (setAsideBeforeSave_ && LocalSaveFile::Exists(filePath)) file_->MoveAside(filePath);
        setAsideBeforeSave_ = false;
        file_->Write(filePath, bytes);
    });
    // Reported outside the error handling, so a listener's own failure is not taken for the file's.
    const auto listener = Listener();
    if (!listener) return;
    if (error)
        listener->OnLocalSaveError(kSaveFailure + *error);
    else
        listener->OnLocalSaveSuccess();
}

void SaveController::SaveRemote(const std::string& content, const std::string& dataName) {
    if (!remoteSaveHandler_) {
        if (const auto listener = Listener()) listener->OnRemoteSaveError(kNoRemote);
        return;
    }
    // The transport may answer after the controller is gone, so the callbacks lock a weak
    // reference and do nothing if that fails. This needs the controller to be owned by a
    // shared_ptr.
    const std::weak_ptr<SaveController> weak = weak_from_this();
    remoteSaveHandler_->Save(
        dataName, content,
        [weak] {
            const auto self = weak.lock();
            if (!self) return;
            // The time is taken when the server confirms, not when the request is sent. A failed
            // upload leaves the old time, so the next save is still due.
            self->SetLastServerSaveTime(self->saveTimeReader_ ? self->saveTimeReader_->GetCurrentTimestamp()
                                                              : 0);
            if (const auto listener = self->Listener()) listener->OnRemoteSaveSuccess();
        },
        [weak](const std::string& error) {
            // The transport's message is passed on unchanged, without the prefix used for local
            // failures.
            const auto self = weak.lock();
            if (!self) return;
            if (const auto listener = self->Listener()) listener->OnRemoteSaveError(error);
        });
}

void SaveController::LoadLocal(const std::string& filePath) {
    // Filled only when both reading and decoding succeed; on an error it is not handed to the
    // listener.
    std::string text;
    const auto error = ErrorOf([&] {
        const platform::Bytes bytes = file_->Read(filePath);
        // A missing encoder counts as a failed read too, so an existing file is then also set
        // aside before the next save. A file that does not exist gives an error but leaves the
        // flag alone.
        if (!localSaveEncoder_) throw std::runtime_error("The save has no encoder.");
        text = localSaveEncoder_->DecodeData(bytes);
    });
    // A file that is there but does not read is kept, not overwritten, by the next save.
    if (error && LocalSaveFile::Exists(filePath)) setAsideBeforeSave_ = true;
    const auto listener = Listener();
    if (!listener) return;
    if (error)
        listener->OnLocalLoadError(kLoadFailure + *error);
    else
        listener->OnLocalLoadSuccess(text);
}

void SaveController::LoadRemote(const std::string& dataName) {
    // The callbacks need nothing from the controller, so they capture the weak listener alone and
    // can deliver a result even after the controller is destroyed.
    const auto listener = saveEventListener_;
    if (!remoteSaveHandler_) {
        // Reported during the call itself, whereas the transport's callbacks run later; a listener
        // must cope with both.
        if (const auto l = listener.lock()) l->OnRemoteLoadError(kNoRemote);
        return;
    }
    remoteSaveHandler_->LoadServerCall(
        dataName,
        [listener](const std::string& data) {
            if (const auto l = listener.lock()) l->OnRemoteLoadSuccess(data);
        },
        [listener](const std::string& error) {
            if (const auto l = listener.lock()) l->OnRemoteLoadError(error);
        });
}

// Works like LoadRemote but through the web request, and answers on its own pair of listener
// methods, so the receiver can tell which source the data came from.
void SaveController::LoadS3(const std::string& dataName) {
    const auto listener = saveEventListener_;
    if (!remoteSaveHandler_) {
        if (const auto l = listener.lock()) l->OnS3LoadError(kNoRemote);
        return;
    }
    remoteSaveHandler_->LoadWebRequest(
        dataName,
        [listener](const std::string& data) {
            if (const auto l = listener.lock()) l->OnS3LoadSuccess(data);
        },
        [listener](const std::string& error) {
            if (const auto l = listener.lock()) l->OnS3LoadError(error);
        });
}

}  // namespace data::save
