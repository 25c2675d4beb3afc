#pragma once

#include <memory>

#include "data/save/GamePersistentModelBase.h"
#include "data/save/ISaveDataEventListener.h"

namespace data::save {

// The save pipeline as the game sees it. Initialize once before any load or save. The service holds one
// listener at a time (a later operation replaces the earlier one's); an empty or expired listener means
// no callbacks.
class ISaveService {
  public:
    virtual ~ISaveService() = default;

    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void Load(std::weak_ptr<ISaveDataEventListener> listener) = 0;
    virtual void Save(std::weak_ptr<ISaveDataEventListener> listener) = 0;
    virtual void ForceSaveInRemote(std::weak_ptr<ISaveDataEventListener> listener) = 0;

    // The record in memory when it is a T, else none.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> GetPersistentModel() const {
        return std::dynamic_pointer_cast<T>(PersistentModelBase());
    }

  protected:
    [[nodiscard]] virtual std::shared_ptr<GamePersistentModelBase> PersistentModelBase() const = 0;
};

}  // namespace data::save
