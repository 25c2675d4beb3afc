/*
 * Replaces the sound, camera and gameplay-event services with recorders and supplies two menu
 * types for a test to show and hide. A recorder appends to a Trace, a list of strings in call
 * order, so a test can compare a whole sequence at once or count one entry in it. Calls that are
 * not recorded have empty bodies or return neutral values. One menu derives from the salon's
 * screen class and runs its hooks before noting them; the other derives straight from the core
 * menu and so carries none of the salon's flags.
 */
#pragma once

// Recording stand-ins of the services the salon's screens talk to, and the screens used by the tests.

#include <memory>
#include <string>
#include <vector>

#include "core/audio/ISoundService.h"
#include "core/ui/Menu.h"
#include "core/ui/UIAnimations.h"
#include "modules/camera/Primary/ICameraService.h"
#include "platform/objects/Cloneable.h"
#include "salon/rules/events/IGameplayEventsListener.h"
#include "salon/ui/framework/MenuAnimation.h"
#include "salon/ui/framework/VeskoMenu.h"

namespace uitest {

using Trace = std::vector<std::string>;

// Claims to be unmuted at full volume and ignores attempts to change either, so `played` is the
// only state. A sound asked for twice is listed twice, which lets an equality check also prove
// that nothing extra played.
struct RecordingSounds : core::audio::ISoundService {
    bool IsMuted() const override { return false; }
    void SetIsMuted(bool) override {}
    float Volume() const override { return 1; }
    void SetVolume(float) override {}
    void PlaySound(const std::string& soundName) override { played.push_back(soundName); }
    Trace played;
};

// Only hiding and showing leave a mark. Camera() gives an empty Ref and the awaitable CenterOn a
// null operation, so neither result can be used by code under test.
struct RecordingCamera : modules::camera::Primary::ICameraService {
    platform::Ref<platform::SceneCamera> Camera() const override { return {}; }
    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}
    void SetLimits(platform::Ref<platform::GameObject>, platform::Ref<platform::GameObject>) override {}
    std::shared_ptr<platform::AsyncOperation> CenterOn(platform::Vector3, float) override { return nullptr; }
    void ZoomTo(float, float) override {}
    void CenterOnPoint(platform::Vector3, float, float) override {}
    void CenterOn(platform::Vector3, float, float, float) override {}
    void Lock() override {}
    void LockOnElement(platform::Ref<platform::GameObject>) override {}
    void Unlock() override {}
    platform::Vector3 ViewportToWorldPoint(platform::Vector2) const override { return {}; }
    void HideCamera() override {
        shown = false;
        calls.push_back("HideCamera");
    }
    void ShowCamera() override {
        shown = true;
        calls.push_back("ShowCamera");
    }
    // Holds just the latest state, while `calls` also exposes redundant calls: hiding twice leaves
    // this false but adds two entries.
    bool shown = true;
    Trace calls;
};

// Menu entries are built from name(), so menus that share a name cannot be told apart in `heard`.
struct RecordingGameplayEvents : salon::rules::IGameplayEventsListener {
    void OnGameplayPaused() override {}
    void OnGameplayResumed() override {}
    void OnMenuOpen(core::ui::Menu& menu) override { heard.push_back("open " + menu.name()); }
    void OnMenuClosed(core::ui::Menu& menu) override { heard.push_back("close " + menu.name()); }
    void OnStoryStarted(salon::rules::StoryController&) override {}
    void OnStoryFinished(salon::rules::StoryController&) override {}
    void OnStoryUnlocked(salon::rules::StoryController&) override {}
    void OnStaminaActivated() override {}
    void OnSpotSelected() override {}
    void OnStoryWidgetSlideIn() override {}
    void OnStoryWidgetSlideOut() override {}
    void OnZoneLevelUp(salon::rules::VeskoZoneController&) override {}
    void OnUpgradedLevelUp(salon::rules::UpgradeController&) override {}
    void OnStyleSelected() override {}
    void OnStyleLevelUp(int) override {}
    void OnStyleBeardsSwitch() override {}
    void OnClientAttended() override {}
    void OnClientHairCutted() override {}
    void OnShopSectionFocused(const std::string& section) override { heard.push_back("focus " + section); }
    void OnStaffSelected() override {}
    void OnAddInvestmentClicked() override { heard.push_back("add investment"); }
    void OnLaunchMarketingCampaignClicked() override { heard.push_back("launch campaign"); }
    Trace heard;
};

// A salon screen with its flags and animation set by the test; it notes its hooks in `trace` when given one.
class TestScreen : public platform::Cloneable<TestScreen, salon::ui::framework::VeskoMenu> {
  public:
    static constexpr std::string_view kTypeName = "TestScreen";

    // Only stores the flags; set them before the show or hide they are meant to affect.
    void SetFlags(bool showHeader, bool hideCamera) {
        showHeader_ = showHeader;
        hideCamera_ = hideCamera;
    }
    void SetAnimation(platform::Ref<salon::ui::framework::MenuAnimation> animation) {
        menuAnimation_ = std::move(animation);
    }
    // Borrowed, not owned: the Trace must outlive every hook this screen can still run, those of a
    // pending hide included.
    Trace* trace = nullptr;

  protected:
    // As in the hooks below, the base runs first: leaving it out would drop the salon behaviour
    // under test, and a note means that the base's part of the step is done.
    void PreShow() override {
        VeskoMenu::PreShow();
        Note("view PreShow");
    }
    void PostShow() override {
        VeskoMenu::PostShow();
        Note("view PostShow");
    }
    void PreHide() override {
        VeskoMenu::PreHide();
        Note("view PreHide");
    }
    void PostHide() override {
        VeskoMenu::PostHide();
        Note("view PostHide");
    }
    void GainFocusInternal() override {
        VeskoMenu::GainFocusInternal();
        Note("view GainFocus");
    }
    void LoseFocusInternal() override {
        VeskoMenu::LoseFocusInternal();
        Note("view LoseFocus");
    }

  private:
    void Note(const char* what) const {
        if (trace) trace->push_back(what);
    }
};

// A framework menu that is no salon screen: it fades over 0.2 s.
class PlainMenu : public platform::Cloneable<PlainMenu, core::ui::Menu> {
  public:
    std::string TypeName() const override { return "PlainMenu"; }

  protected:
    void InitializeInternal() override {}
    void DisposeInternal() override {}
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}
    // The core menu gets the fade as a sequence to run, so a show or hide of this menu takes time,
    // just like that of a salon screen.
    platform::tween::SequencePtr ShowInternal() override {
        return core::ui::UIAnimations::FadeIn(canvasGroup_, 0.2f);
    }
    platform::tween::SequencePtr HideInternal() override {
        return core::ui::UIAnimations::FadeOut(canvasGroup_, 0.2f);
    }
    // Instant changes leave the opacity alone here; whatever else they do comes from the core
    // menu.
    void ShowInstantlyInternal() override {}
    void HideInstantlyInternal() override {}
};

}  // namespace uitest
