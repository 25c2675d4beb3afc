#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "salon/game/root/ITutorialGate.h"
#include "salon/game/tutorials/eVeskoTutorial.h"

namespace modules::tutorials::Primary {
class ITutorialsService;
}

namespace salon::game::tutorials {

// The tutorial gate: decides when a tutorial may start and holds the locks running tutorials set.
class VeskoTutorialsHelper final : public ITutorialGate {
  public:
    struct Ports {
        std::shared_ptr<modules::tutorials::Primary::ITutorialsService> tutorialService;
        // Whether no menu or popup is open; true when not given.
        std::function<bool()> isOnMainMenu;
        // Whether a cut-scene plays; false when not given.
        std::function<bool()> isAnyCutScenePlaying;
    };

    explicit VeskoTutorialsHelper(Ports ports);

    void Initialize() {}
    void Dispose() { DisableAllTutorialLocks(); }

    void EnableTutorialLock(eTutorialLock tutorialLock);
    void DisableTutorialLock(eTutorialLock tutorialLock);
    void DisableAllTutorialLocks() { tutorialLocks_.clear(); }
    [[nodiscard]] bool IsLockedByTutorial(eTutorialLock tutorialLock) const;
    [[nodiscard]] const std::vector<eTutorialLock>& Locks() const { return tutorialLocks_; }
    [[nodiscard]] bool IsAnyCutScenePlaying() const {
        return ports_.isAnyCutScenePlaying && ports_.isAnyCutScenePlaying();
    }

    bool TryStartAnyTutorial() override { return TryStartTutorial(std::nullopt); }
    bool TryStartTutorial(eVeskoTutorial type);
    bool TryStartTutorialAfterMenuCloses() { return TryStartTutorial(tutorialsToStartAfterMenuCloses_); }
    // The candidate is chosen before the filter: a due tutorial outside the list blocks later ones.
    bool TryStartTutorial(const std::optional<std::vector<std::string>>& validTutorials);

  private:
    Ports ports_;
    std::vector<eTutorialLock> tutorialLocks_;
    std::vector<std::string> tutorialsToStartAfterMenuCloses_;
};

}  // namespace salon::game::tutorials
