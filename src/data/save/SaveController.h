#pragma once

#include <memory>
#include <string>

#include "data/save/ISaveController.h"

namespace platform {
class IPreferences;
}

namespace data::save {

class ISaveDataEncoder;
class ISaveEventListener;
class ISaveRemoteService;
class ISaveTimeReader;
class LocalSaveFile;

// Writes the save text to the device file through the encoder, sends it to the server at most once per
// interval, and forwards remote and bucket loads to the remote transport. It throws nothing:
// every failure comes back as the listener's error callback.
//
// A local file that exists but does not read (damaged, truncated, written with other keys) is moved aside
// to its backup once, before the next save replaces it, so no unreadable save is ever silently overwritten.
class SaveController : public ISaveController, public std::enable_shared_from_this<SaveController> {
  public:
    // The preference of the last successful remote save (server Unix seconds, 0 for never).
    static constexpr const char* PLAYER_PREF_SAVE_KEY = "LAST_SERVER_SAVE_TIME";

    // The listener is the save service, which owns this controller: it is held weakly. No file store
    // means the real device file.
    SaveController(std::shared_ptr<const ISaveDataEncoder> encoder,
                   std::weak_ptr<ISaveEventListener> listener, std::shared_ptr<ISaveRemoteService> remote,
                   std::shared_ptr<const ISaveTimeReader> timeReader, int minServerDelay,
                   std::shared_ptr<platform::IPreferences> preferences,
                   std::shared_ptr<LocalSaveFile> file = nullptr);

    // Writes the local file, then the remote copy when more than the interval has passed since the last
    // successful remote save, or when forced; the remote copy goes out whether or not the local write worked.
    void Save(const std::string& content, const std::string& filePath, const std::string& dataName,
              bool forceRemoteSave) override;
    void LoadLocal(const std::string& filePath) override;
    void LoadRemote(const std::string& dataName) override;
    void LoadS3(const std::string& dataName) override;
    // Writes the local file only.
    void SaveLocal(const std::string& content, const std::string& filePath);

    // The local file read but its text is no save record: keep it as the backup before the next save.
    void MarkLocalFileUnusable() { setAsideBeforeSave_ = true; }

    [[nodiscard]] int LastServerSaveTime() const;

  private:
    void SaveRemote(const std::string& content, const std::string& dataName);
    void SetLastServerSaveTime(int value);
    [[nodiscard]] std::shared_ptr<ISaveEventListener> Listener() const { return saveEventListener_.lock(); }

    std::shared_ptr<const ISaveDataEncoder> localSaveEncoder_;
    std::weak_ptr<ISaveEventListener> saveEventListener_;
    std::shared_ptr<ISaveRemoteService> remoteSaveHandler_;
    std::shared_ptr<const ISaveTimeReader> saveTimeReader_;
    int minServerDelay_;
    std::shared_ptr<platform::IPreferences> preferences_;
    std::shared_ptr<LocalSaveFile> file_;
    bool setAsideBeforeSave_ = false;
};

}  // namespace data::save
