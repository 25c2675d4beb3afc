#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/fsm/Fsm.h"
#include "modules/tutorials/Secondary/ITutorialView.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "salon/game/tutorials/eVeskoTutorial.h"

namespace salon::game::tutorials {

// The scene object of one tutorial: its authored machine, enabled on automatic update while it runs.
class VeskoTutorialView : public platform::Cloneable<VeskoTutorialView> {
  public:
    eVeskoTutorial tutorialId_ = eVeskoTutorial::INTRO;
    platform::Ref<core::fsm::Fsm> fsm_;

    [[nodiscard]] std::string TutorialId() const { return TutorialName(tutorialId_); }
    [[nodiscard]] core::fsm::IFsm* Fsm() const { return fsm_.Get(); }
    void Initialize() { Disable(); }
    void Enable();
    void Disable();
    void SendEvent(std::string_view eventName);
    void Dispose();

    static constexpr std::string_view kTypeName = "VeskoTutorialView";
    template <class V>
    void Describe(V& v) {
        v("_tutorialId", tutorialId_);
        v("_fsm", fsm_);
    }
};

// The module's view port over a scene view; does nothing once the view is gone.
class TutorialViewHandle final : public modules::tutorials::Secondary::ITutorialView {
  public:
    explicit TutorialViewHandle(platform::Ref<VeskoTutorialView> view) : view_(std::move(view)) {}

    [[nodiscard]] std::string TutorialId() const override;
    [[nodiscard]] core::fsm::IFsm* Fsm() const override;
    void Initialize() override;
    void Enable() override;
    void Disable() override;
    void SendEvent(std::string_view eventName) override;
    void Dispose() override;

  private:
    platform::Ref<VeskoTutorialView> view_;
};

}  // namespace salon::game::tutorials
