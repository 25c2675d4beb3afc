#pragma once

#include <string>

namespace modules::tutorials::Primary {

// Runs the game's tutorials: finds the next one to start, starts and finishes it and hands gameplay
// events to the running one.
class ITutorialsService {
  public:
    virtual ~ITutorialsService() = default;
    [[nodiscard]] virtual bool IsAnyTutorialRunning() const = 0;
    virtual void Initialize() = 0;
    // "Unknown" when no tutorial is ready.
    [[nodiscard]] virtual std::string FindTutorialToStart() const = 0;
    virtual void CompleteCompletedTutorials() = 0;
    virtual void StartTutorial(const std::string& tutorialId) = 0;
    virtual void FinishTutorial(const std::string& tutorialId) = 0;
    virtual void OnGameplayEventTriggered(const std::string& eventId) = 0;
    virtual void Dispose() = 0;
};

}  // namespace modules::tutorials::Primary
