#include "data/save/SaveCoreAdapter.h"

#include "data/save/AESDataEncoder.h"
#include "data/save/ISaveRemoteService.h"
#include "data/save/ISaveTimeReader.h"
#include "data/save/PlainDataEncoder.h"
#include "data/save/SaveController.h"
#include "data/save/SaveEncoderSettings.h"
#include "platform/di/DiContainer.h"
#include "platform/prefs/IPreferences.h"

namespace data::save {

void SaveCoreAdapter::Inject(platform::DiContainer& container) {
    _remote = container.Resolve<ISaveRemoteService>();
    _timeReader = container.Resolve<ISaveTimeReader>();
    _preferences = container.Resolve<platform::IPreferences>();
    _encoderSettings = container.Resolve<SaveEncoderSettings>();
}

std::shared_ptr<SaveController> SaveCoreAdapter::GetSaveController(
    eSaveEncodeType localSaveEncode, int minServerDelay, const std::string& encodePassword,
    std::weak_ptr<ISaveEventListener> listener) const {
    return std::make_shared<SaveController>(GetEncoder(localSaveEncode, encodePassword), std::move(listener),
                                            _remote, _timeReader, minServerDelay, _preferences);
}

std::shared_ptr<ISaveDataEncoder> SaveCoreAdapter::GetEncoder(eSaveEncodeType type,
                                                              const std::string& password) const {
    if (type == eSaveEncodeType::AESEncryption) {
        return std::make_shared<AESDataEncoder>(password,
                                                _encoderSettings ? _encoderSettings->Salt : std::string());
    }
    return std::make_shared<PlainDataEncoder>();
}

}  // namespace data::save
