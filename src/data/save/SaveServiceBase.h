#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "data/save/GamePersistentModelBase.h"
#include "data/save/ISaveEventListener.h"
#include "data/save/ISaveService.h"

namespace platform {
class DiContainer;
}
namespace data::account {
class UserModel;
}

namespace data::save {

class SaveController;
class SaveCoreAdapter;
struct SaveEncoderSettings;
struct SaveSettings;

// The save service without its record type (SaveService<T> supplies that): keeps the record in memory and
// copies it to the device file, the game server and, read-only, the server's bucket copy.
//
// Load: the local file; then, only while the account's data_save_time is newer than the record in memory,
// the bucket copy, else the server copy. Of two records the larger timestamp wins and a tie keeps the one in
// memory. Save: the whole record, to the local file and, at most once per interval, to the server.
//
// When a load ends without a record as new as the server's (its copies could not be read), the server's
// save would be replaced by an older or fresh record: saves then stay local until a load from the server
// succeeds, stamped just below the server's save so that the next run loads the server's copy first.
class SaveServiceBase : public ISaveService,
                        public ISaveEventListener,
                        public std::enable_shared_from_this<SaveServiceBase> {
  public:
    // The local file lives under `persistentDataPath`; with none there is no local file (loads and saves of
    // it fail), never a file at the root of the file system.
    explicit SaveServiceBase(std::filesystem::path persistentDataPath);
    ~SaveServiceBase() override;
    SaveServiceBase(const SaveServiceBase&) = delete;
    SaveServiceBase& operator=(const SaveServiceBase&) = delete;

    void Inject(platform::DiContainer& container);

    void Initialize() override;
    void Dispose() override;
    void Load(std::weak_ptr<ISaveDataEventListener> listener) override;
    void Save(std::weak_ptr<ISaveDataEventListener> listener) override;
    void ForceSaveInRemote(std::weak_ptr<ISaveDataEventListener> listener) override;

    void OnLocalSaveSuccess() override;
    void OnLocalLoadSuccess(const std::string& dataLoaded) override;
    void OnLocalSaveError(const std::string& error) override;
    void OnLocalLoadError(const std::string& error) override;
    void OnRemoteSaveSuccess() override;
    void OnRemoteLoadSuccess(const std::string& dataLoaded) override;
    void OnRemoteSaveError(const std::string& error) override;
    void OnRemoteLoadError(const std::string& error) override;
    void OnS3LoadSuccess(const std::string& dataLoaded) override;
    void OnS3LoadError(const std::string& error) override;

    [[nodiscard]] int GetRemoteTimeStamp() const;
    [[nodiscard]] bool HasRemoteSave() const { return GetRemoteTimeStamp() != 0; }
    [[nodiscard]] static bool IsBetterTimeStamp(int referenceTimeStamp, int timeStampToCheck) {
        return CalculateTimeDiff(referenceTimeStamp, timeStampToCheck) >= 0;
    }
    [[nodiscard]] static long long CalculateTimeDiff(int referenceTimeStamp, int timeStamp) {
        return static_cast<long long>(timeStamp) - referenceTimeStamp;
    }

    [[nodiscard]] const std::string& LocalSaveFilePath() const { return localSaveFilePath_; }
    // Whether saves stay local because the server holds a newer save than any record loaded.
    [[nodiscard]] bool IsRemoteSaveWithheld() const { return remoteSaveWithheld_; }

  protected:
    [[nodiscard]] std::shared_ptr<GamePersistentModelBase> PersistentModelBase() const override {
        return persistentModel_;
    }

    // The record type's part: a fresh record, the record refreshed by the game, and its JSON text.
    virtual std::shared_ptr<GamePersistentModelBase> CreateNewModel() = 0;
    virtual std::shared_ptr<GamePersistentModelBase> GenerateModel() = 0;
    // The empty text when the record cannot be written.
    virtual std::string SerializeModel(const GamePersistentModelBase& model) = 0;
    // None when the text is not a record.
    virtual std::shared_ptr<GamePersistentModelBase> DeserializeModel(std::string_view text) = 0;

    std::shared_ptr<GamePersistentModelBase> persistentModel_;

  private:
    void SaveWith(std::weak_ptr<ISaveDataEventListener> listener, bool forceRemoteSave);
    void TryS3Load();
    void TryRemoteLoad();
    [[nodiscard]] std::shared_ptr<GamePersistentModelBase> SelectBestSaveModel(
        const std::shared_ptr<GamePersistentModelBase>& a, const std::shared_ptr<GamePersistentModelBase>& b);
    [[nodiscard]] long long DiffToRemote() const;
    [[nodiscard]] const std::string& RemoteDataName() const;

    // Calls the listener, when there is one; what it throws is logged and goes no further.
    template <class Call>
    void Report(const char* what, Call&& call);

    std::filesystem::path persistentDataPath_;
    std::shared_ptr<const SaveSettings> settings_;
    std::shared_ptr<const SaveEncoderSettings> encoderSettings_;
    std::shared_ptr<const SaveCoreAdapter> saveAdapter_;
    std::shared_ptr<const account::UserModel> userModel_;
    std::string localSaveFilePath_;
    std::shared_ptr<SaveController> saveController_;
    std::weak_ptr<ISaveDataEventListener> listener_;
    bool remoteSaveWithheld_ = false;
};

}  // namespace data::save
