#pragma once

#include <memory>

namespace data::save {

class GamePersistentModelBase;

// The caller's side of a load or save of the save service.
class ISaveDataEventListener {
  public:
    virtual ~ISaveDataEventListener() = default;

    // `saveModel` is the record just read from its source; the record to use is the service's
    // GetPersistentModel, which may be another one (the newer of the two).
    virtual void OnSaveDataLoadFinished(const std::shared_ptr<GamePersistentModelBase>& saveModel) = 0;
    virtual void OnSaveDataLoadFailed() = 0;
    virtual void OnSaveDataSaveFinished() = 0;
    virtual void OnSaveDataSaveFailed() = 0;
};

}  // namespace data::save
