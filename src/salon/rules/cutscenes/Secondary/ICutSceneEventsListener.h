#pragma once

#include <string>

namespace salon::rules::Secondary {

// What the game does around a cut-scene: dress the salon for it when it starts, restore it when it ends.
class ICutSceneEventsListener {
  public:
    virtual ~ICutSceneEventsListener() = default;
    virtual void OnCutSceneStartedPlaying(const std::string& cutSceneId) = 0;
    virtual void OnCutSceneFinished(const std::string& cutSceneId) = 0;
};

}  // namespace salon::rules::Secondary
