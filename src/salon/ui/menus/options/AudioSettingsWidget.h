#pragma once

#include <memory>
#include <string_view>

#include "core/ui/BaseWidget.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "salon/ui/framework/buttons/ToggleButton.h"

namespace core::audio {
class IMusicService;
class ISoundService;
}  // namespace core::audio

namespace salon::ui::menus {

// The music and sound switches: each is on while its service is not muted, and switching it mutes or
// unmutes the service, which keeps the choice in the device's preferences.
class AudioSettingsWidget : public platform::Cloneable<AudioSettingsWidget, core::ui::BaseWidget> {
  public:
    static constexpr std::string_view kTypeName = "AudioSettingsWidget";
    template <class V>
    void Describe(V& v) {
        v("_musicToggleButton", musicToggleButton);
        v("_soundToggleButton", soundToggleButton);
    }

    // Set on the scene object.
    platform::Ref<framework::ToggleButton> musicToggleButton;
    platform::Ref<framework::ToggleButton> soundToggleButton;

    AudioSettingsWidget() = default;
    AudioSettingsWidget(const AudioSettingsWidget& other)
        : Cloneable(other),
          musicToggleButton(other.musicToggleButton),
          soundToggleButton(other.soundToggleButton) {}

    void Inject(platform::DiContainer& container) override;
    void InjectDependencies(std::shared_ptr<core::audio::IMusicService> musicService,
                            std::shared_ptr<core::audio::ISoundService> soundService);

    // Shows each service's state at once; the switch's handler writes the same state back.
    void Refresh();

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}

  private:
    void OnMusicToggled(bool isOn);
    void OnSoundToggled(bool isOn);

    std::shared_ptr<core::audio::IMusicService> musicService_;
    std::shared_ptr<core::audio::ISoundService> soundService_;
    platform::SubscriptionSlot musicToggled_;
    platform::SubscriptionSlot soundToggled_;
};

}  // namespace salon::ui::menus
