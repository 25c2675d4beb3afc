#pragma once

#include <memory>
#include <string_view>

#include "platform/fsm/Action.h"
#include "platform/fsm/Param.h"
#include "platform/objects/Ref.h"

namespace core::audio {
class ISoundService;
}
namespace platform {
class Localization;
}

namespace salon::game::cutscenes {
class ICutSceneScreens;
}

namespace salon::game::cutscenes::actions {

// An action that reaches the interface; without one bound it does its part as nothing and finishes.
class UIAction : public platform::fsm::Action {
  public:
    void Inject(platform::DiContainer& container) override;

  protected:
    [[nodiscard]] ICutSceneScreens* Screens() const { return screens_.Get(); }

  private:
    platform::Ref<ICutSceneScreens> screens_;
};

// Fades the black cover in over `Duration`; finishes when the fade has ended.
class ShowBlackCover final : public UIAction {
  public:
    static constexpr std::string_view kTypeName = "ShowBlackCover";
    platform::fsm::FloatParam Duration;
    void Describe(platform::fsm::ParamVisitor& v) override;
    void OnEnter() override;
};

// Fades the cover out over `Duration`; finishes when the fade has ended.
class HideBlackCover final : public UIAction {
  public:
    static constexpr std::string_view kTypeName = "HideBlackCover";
    platform::fsm::FloatParam Duration;
    void Describe(platform::fsm::ParamVisitor& v) override;
    void OnEnter() override;
};

class HideHeader final : public UIAction {
  public:
    static constexpr std::string_view kTypeName = "HideHeader";
    void OnEnter() override;
};

class ShowHeader final : public UIAction {
  public:
    static constexpr std::string_view kTypeName = "ShowHeader";
    void OnEnter() override;
};

class HideMainMenu final : public UIAction {
  public:
    static constexpr std::string_view kTypeName = "HideMainMenu";
    void OnEnter() override;
};

class ShowMainMenu final : public UIAction {
  public:
    static constexpr std::string_view kTypeName = "ShowMainMenu";
    void OnEnter() override;
};

// Opens the love-interest choice and waits; `onHideEvent` is sent when it hides. Without that menu the
// request is logged and the event sent at once, so the cut-scene does not hang.
class ShowLoveInterestSelectionMenu final : public UIAction {
  public:
    static constexpr std::string_view kTypeName = "ShowLoveInterestSelectionMenu";
    platform::fsm::EventParam onHideEvent;
    void Describe(platform::fsm::ParamVisitor& v) override;
    void OnEnter() override;
};

// The HUD's new-day notice (no alert badge) and the morning sound; finishes.
class ShowNewDayWidget final : public UIAction {
  public:
    static constexpr std::string_view kTypeName = "ShowNewDayWidget";
    static constexpr const char* ICON_NAME = "icon_sun";
    static constexpr const char* TEXT_ID = "UI_NEW_DAY";
    static constexpr const char* SOUND_NAME = "morning_sound";
    void Inject(platform::DiContainer& container) override;
    void OnEnter() override;

  private:
    std::shared_ptr<core::audio::ISoundService> sounds_;
    std::shared_ptr<platform::Localization> localization_;
};

}  // namespace salon::game::cutscenes::actions
