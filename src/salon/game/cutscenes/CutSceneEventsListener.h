#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/objects/Ref.h"
#include "salon/rules/cutscenes/Secondary/ICutSceneEventsListener.h"

namespace data::save {
class ISaveService;
}
namespace modules::camera::Primary {
class ICameraService;
}
namespace modules::city::Primary {
class ICitySystem;
}
namespace modules::time::Primary {
class ITimeService;
}
namespace platform {
class SceneCamera;
namespace physics {
class PhysicsWorld;
}
}  // namespace platform
namespace salon::rules {
class IInputService;
class IStorySystem;
}  // namespace salon::rules
namespace salon::game::root {
class GameSystem;
}
namespace salon::game::city {
class VeskoCityView;
}

namespace salon::game::cutscenes {

class IActorsDespawner;
class ICutSceneScreens;

// Freezes and dresses the salon while a cut-scene plays, and gives it back when the cut-scene ends: the
// clock, zoom and closed-shop masks come back as they were, the story of the cut-scene is finished and the
// game saved.
class CutSceneEventsListener final : public rules::Secondary::ICutSceneEventsListener {
  public:
    static constexpr const char* GAMEPLAY_LAYER = "Gameplay";
    static constexpr const char* CUTSCENE_LAYER = "Cutscene";
    static constexpr const char* CUTSCENE_REVIEW_TRIGGER = "MAIN_CHAPTER_8";
    static constexpr const char* DIALOG_BACKGROUND_BUTTON = "DialogBackgroundButton";

    // Every port may be missing: its step is skipped. Those bound after this listener come as look-ups.
    struct Ports {
        platform::Ref<root::GameSystem> gameSystem;
        std::shared_ptr<modules::camera::Primary::ICameraService> camera;
        std::shared_ptr<rules::IInputService> input;
        std::shared_ptr<modules::time::Primary::ITimeService> time;
        std::shared_ptr<modules::city::Primary::ICitySystem> city;
        std::shared_ptr<data::save::ISaveService> saveService;
        platform::Ref<platform::SceneCamera> sceneCamera;
        std::shared_ptr<platform::physics::PhysicsWorld> physics;
        std::function<std::shared_ptr<rules::IStorySystem>()> stories;
        std::function<ICutSceneScreens*()> screens;
        std::function<IActorsDespawner*()> actors;
    };

    explicit CutSceneEventsListener(Ports ports) : ports_(std::move(ports)) {}

    void OnCutSceneStartedPlaying(const std::string& cutSceneId) override;
    void OnCutSceneFinished(const std::string& cutSceneId) override;

    [[nodiscard]] const std::optional<std::string>& CutScenePlaying() const { return cutscenePlaying_; }

  private:
    void SetUp();
    void TearDown();
    void SetLayer(const char* layerName, bool shown) const;
    [[nodiscard]] city::VeskoCityView* CityView() const;

    Ports ports_;
    int gameplayTime_ = 0;
    std::optional<float> gameplayZoomFactor_;
    std::optional<std::string> cutscenePlaying_;
    bool maskState_ = false;
    platform::Ref<city::VeskoCityView> cityView_;
};

}  // namespace salon::game::cutscenes
