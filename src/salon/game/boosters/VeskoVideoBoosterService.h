#pragma once

#include <memory>
#include <string>

namespace platform {
class Random;
}
namespace salon::rules {
class IVideoBoosterSystem;
class VideoBoosterController;
namespace Secondary {
class IVideoBoosterStaticModelsService;
}
}  // namespace salon::rules

namespace salon::game::boosters {

// Keeps one booster alive: each booster claimed or dismissed is replaced by one of another id, drawn at
// random among the ids no live booster uses.
class VeskoVideoBoosterService {
  public:
    VeskoVideoBoosterService(std::shared_ptr<rules::IVideoBoosterSystem> boosterSystem,
                             std::shared_ptr<rules::Secondary::IVideoBoosterStaticModelsService> staticModels,
                             std::shared_ptr<platform::Random> random)
        : boosterSystem_(std::move(boosterSystem)),
          staticModels_(std::move(staticModels)),
          random_(std::move(random)) {}

    // Creates a booster of a free id; with none free it logs and creates nothing. True when one was made.
    bool ActivateNewBooster();
    // The replacement is drawn while the old booster is still live, so it never repeats the old id; a
    // table of one record, which has no other id, brings the same record back once the old one has gone.
    void OnBoosterClaimedOrDismissed(rules::VideoBoosterController& booster);
    [[nodiscard]] bool IsActive(const std::string& templateId) const;

  private:
    std::shared_ptr<rules::IVideoBoosterSystem> boosterSystem_;
    std::shared_ptr<rules::Secondary::IVideoBoosterStaticModelsService> staticModels_;
    std::shared_ptr<platform::Random> random_;
};

}  // namespace salon::game::boosters
