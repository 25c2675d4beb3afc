#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "modules/tutorials/Secondary/ITutorialSetting.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "salon/game/tutorials/VeskoTutorialView.h"
#include "salon/game/tutorials/eVeskoTutorial.h"

namespace salon::game::tutorials {

// One tutorial as the editor sets it: its id, the step that completes it and its view.
struct TutorialSetting {
    eVeskoTutorial id_ = eVeskoTutorial::INTRO;
    int steps_ = 0;
    platform::Ref<VeskoTutorialView> sceneView;
    int lastCompletedStep = 0;

    [[nodiscard]] std::string Id() const { return TutorialName(id_); }
    [[nodiscard]] bool IsCompleted() const { return lastCompletedStep >= steps_; }

    template <class V>
    void Describe(V& v) {
        v("_id", id_);
        v("_steps", steps_);
        v("sceneView", sceneView);
        v("lastCompletedStep", lastCompletedStep);
    }
};

// The tutorials in the order they are considered for starting.
class TutorialSettings : public platform::Cloneable<TutorialSettings>,
                         public modules::tutorials::Secondary::ITutorialSettingsProvider {
  public:
    bool showProgress_ = false;
    std::vector<TutorialSetting> tutorials_;

    // Handles over the array, in its order; each reads and writes its entry while this component lives.
    [[nodiscard]] std::vector<std::shared_ptr<modules::tutorials::Secondary::ITutorialSetting>> GetTutorials()
        const override;

    static constexpr std::string_view kTypeName = "TutorialSettings";
    template <class V>
    void Describe(V& v) {
        v("_showProgress", showProgress_);
        v("_tutorials", tutorials_);
    }
};

// The settings provider port over the scene component (bound in containers; the object tree owns the
// component).
class TutorialSettingsHandle final : public modules::tutorials::Secondary::ITutorialSettingsProvider {
  public:
    explicit TutorialSettingsHandle(platform::Ref<TutorialSettings> settings)
        : settings_(std::move(settings)) {}
    [[nodiscard]] std::vector<std::shared_ptr<modules::tutorials::Secondary::ITutorialSetting>> GetTutorials()
        const override;

  private:
    platform::Ref<TutorialSettings> settings_;
};

}  // namespace salon::game::tutorials
