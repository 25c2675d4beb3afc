/*
 * Collects the shared services a save controller needs from the container once, then hands them to
 * each controller it builds, together with an encoder chosen by type. Inject has to run first,
 * since the factory methods only read the stored pointers.
 */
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
    remote_ = container.Resolve<ISaveRemoteService>();
    timeReader_ = container.Resolve<ISaveTimeReader>();
    preferences_ = container.Resolve<platform::IPreferences>();
    encoderSettings_ = container.Resolve<SaveEncoderSettings>();
}

std::shared_ptr<SaveController> SaveCoreAdapter::GetSaveController(
    eSaveEncodeType localSaveEncode, int minServerDelay, const std::string& encodePassword,
    std::weak_ptr<ISaveEventListener> listener) const {
    // No file store is passed, so the controller uses its default, the real device file.
    return std::make_shared<SaveController>(GetEncoder(localSaveEncode, encodePassword), std::move(listener),
                                            remote_, timeReader_, minServerDelay, preferences_);
}

std::shared_ptr<ISaveDataEncoder> SaveCoreAdapter::GetEncoder(eSaveEncodeType type,
                                                              const std::string& password) const {
    // Settings that did not resolve give an empty salt here instead of a null dereference.
    if (type == eSaveEncodeType::AESEncryption) {
        return std::make_shared<AESDataEncoder>(password,
                                                encoderSettings_ ? encoderSettings_->Salt : std::string());
    }
    return std::make_shared<PlainDataEncoder>();
}

}  // namespace data::save
