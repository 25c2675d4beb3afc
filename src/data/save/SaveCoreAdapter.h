#pragma once

#include <memory>
#include <string>

#include "data/save/eSaveEncodeType.h"

namespace platform {
class DiContainer;
class IPreferences;
}  // namespace platform

namespace data::save {

class ISaveDataEncoder;
class ISaveEventListener;
class ISaveRemoteService;
class ISaveTimeReader;
class SaveController;
struct SaveEncoderSettings;

// Builds the save service's controller from the container's remote transport, save clock, preferences
// and cipher salt.
class SaveCoreAdapter {
  public:
    void Inject(platform::DiContainer& container);

    // The listener (the save service) is handed in rather than resolved: it is being built when it asks.
    [[nodiscard]] std::shared_ptr<SaveController> GetSaveController(
        eSaveEncodeType localSaveEncode, int minServerDelay, const std::string& encodePassword,
        std::weak_ptr<ISaveEventListener> listener) const;
    // AES with the password and the configured salt; plain UTF-8 for any other type.
    [[nodiscard]] std::shared_ptr<ISaveDataEncoder> GetEncoder(eSaveEncodeType type,
                                                               const std::string& password) const;

  private:
    std::shared_ptr<ISaveRemoteService> remote_;
    std::shared_ptr<const ISaveTimeReader> timeReader_;
    std::shared_ptr<platform::IPreferences> preferences_;
    std::shared_ptr<const SaveEncoderSettings> encoderSettings_;
};

}  // namespace data::save
