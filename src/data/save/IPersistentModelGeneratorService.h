#pragma once

#include <memory>

namespace data::save {

// Builds the root save record; implemented by the game.
template <class T>
class IPersistentModelGeneratorService {
  public:
    virtual ~IPersistentModelGeneratorService() = default;

    // The record in memory refreshed from every game module, its timestamp set to the server time.
    virtual std::shared_ptr<T> GeneratePersistentModel() = 0;
    // A fresh record with its defaults.
    virtual std::shared_ptr<T> CreateNewPersistentModel() = 0;
};

}  // namespace data::save
