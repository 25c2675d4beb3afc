/*
 * Ties the type-independent save logic to one record type T by creating, refreshing, writing and
 * parsing records through the game's generator and the serializer. The base class calls these
 * hooks while it initialises, loads and saves, and handles records only as
 * GamePersistentModelBase.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "data/save/GameSaveSerializerService.h"
#include "data/save/IPersistentModelGeneratorService.h"
#include "data/save/SaveServiceBase.h"
#include "platform/di/DiContainer.h"

namespace data::save {

// The save service for the game's root record type T (derived from GamePersistentModelBase). The game
// binds IPersistentModelGeneratorService<T>, which builds the record before every save.
template <class T>
class SaveService final : public SaveServiceBase {
  public:
    explicit SaveService(std::filesystem::path persistentDataPath)
        : SaveServiceBase(std::move(persistentDataPath)) {}

    // Hides the base Inject, which is not virtual: a call through a SaveServiceBase reference
    // would leave the generator and serializer null.
    void Inject(platform::DiContainer& container) {
        SaveServiceBase::Inject(container);
        persistentModelGenerator_ = container.Resolve<IPersistentModelGeneratorService<T>>();
        serializer_ = container.Resolve<GameSaveSerializerService<T>>();
    }

  protected:
    std::shared_ptr<GamePersistentModelBase> CreateNewModel() override {
        auto made =
            persistentModelGenerator_ ? persistentModelGenerator_->CreateNewPersistentModel() : nullptr;
        // A default T stands in, so the service starts with a record even without a generator.
        return made ? made : std::make_shared<T>();
    }
    std::shared_ptr<GamePersistentModelBase> GenerateModel() override {
        // No default T here: a null record makes the base refuse the save, whereas a blank one
        // would overwrite the stored save.
        return persistentModelGenerator_ ? persistentModelGenerator_->GeneratePersistentModel() : nullptr;
    }
    std::string SerializeModel(const GamePersistentModelBase& model) override {
        const auto* record = dynamic_cast<const T*>(&model);
        // A record of another type gives empty text, which the base refuses to write.
        return record && serializer_ ? serializer_->Serialize(*record) : std::string();
    }
    std::shared_ptr<GamePersistentModelBase> DeserializeModel(std::string_view text) override {
        return serializer_ ? serializer_->Deserialize(text) : nullptr;
    }

  private:
    std::shared_ptr<IPersistentModelGeneratorService<T>> persistentModelGenerator_;
    std::shared_ptr<const GameSaveSerializerService<T>> serializer_;
};

}  // namespace data::save
