#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "data/save/IPersistentModelGeneratorService.h"
#include "platform/di/ContainerHandle.h"
#include "salon/rules/save/GamePersistentModel.h"

namespace platform {
class DiContainer;
}

namespace salon::game {

// Builds the salon's save record before every save: the save service's record in memory (a fresh one
// when it holds none, not stored back) is refreshed in place from every module, step by step in a fixed
// order. A step whose feature is not built, or whose services are not bound, leaves its members as the
// loaded document had them, so nothing is lost between builds.
//
// The modules are those of the game scene it is pointed at while that scene lives; before it and once it
// is gone (a restart), those of the container that made it, where no scene system is bound: the record
// this run loaded is then saved as it stands, only stamped with the time.
class PersistentModelGeneratorService final
    : public data::save::IPersistentModelGeneratorService<rules::GamePersistentModel> {
  public:
    // What one build works on.
    struct Build {
        rules::GamePersistentModel& record;
        platform::DiContainer* container = nullptr;           // none: every service step is skipped
        std::optional<int> cityKey;                           // the loaded city's level
        std::optional<rules::VeskoCityPersistentModel> city;  // the current city's record being rebuilt
        int realTime = 0;                                     // server seconds of this build
    };
    struct Step {
        std::string_view name;
        bool built;  // false: the feature comes later; the step is skipped and its members carried over
        void (*run)(Build&);
    };

    // The build's steps in their order.
    [[nodiscard]] static std::span<const Step> Steps();

    // The container that made the builder (the application's, where the save service lives).
    void Inject(platform::DiContainer& container);
    // The game scene's container, whose systems the builds read while it lives.
    void InjectScene(platform::DiContainer& scene);

    std::shared_ptr<rules::GamePersistentModel> GeneratePersistentModel() override;
    std::shared_ptr<rules::GamePersistentModel> CreateNewPersistentModel() override;

  private:
    // The save service depends on this generator, so everything is looked up when a build runs.
    platform::ContainerHandle container_;
    platform::ContainerHandle scene_;
};

}  // namespace salon::game
