#pragma once

namespace salon::game {

// The tutorial gate as the start-up tasks reach it.
class ITutorialGate {
  public:
    virtual ~ITutorialGate() = default;
    // Starts the first due tutorial when none runs, no menu is open and no cut-scene plays.
    virtual bool TryStartAnyTutorial() = 0;
};

}  // namespace salon::game
