/*
 * Ties two switches to the music and sound services in both directions. Initialisation sets each
 * switch from its service and only then starts listening; later presses reach the handlers, which
 * write the choice back. A switch being on is the reverse of the service's muted flag, so the
 * value is negated both ways.
 */
#include "salon/ui/menus/options/AudioSettingsWidget.h"

#include "core/audio/IMusicService.h"
#include "core/audio/ISoundService.h"
#include "platform/di/DiContainer.h"

namespace salon::ui::menus {

void AudioSettingsWidget::Inject(platform::DiContainer& container) {
    InjectDependencies(container.TryResolve<core::audio::IMusicService>(),
                       container.TryResolve<core::audio::ISoundService>());
}

void AudioSettingsWidget::InjectDependencies(std::shared_ptr<core::audio::IMusicService> musicService,
                                             std::shared_ptr<core::audio::ISoundService> soundService) {
    musicService_ = std::move(musicService);
    soundService_ = std::move(soundService);
}

// A service that is missing counts as not muted, so its switch starts in the on position.
void AudioSettingsWidget::InitializeInternal() {
    // The switches start on the services' states; their own initialisation drops earlier listeners.
    if (const auto music = musicToggleButton.Get())
        music->Initialize(!musicService_ || !musicService_->IsMuted());
    if (const auto sound = soundToggleButton.Get())
        sound->Initialize(!soundService_ || !soundService_->IsMuted());
    // The listeners hold a reference that is looked up at each toggle, so one that fires after the
    // widget is gone does nothing.
    const auto self = platform::RefTo<AudioSettingsWidget>(*this);
    if (const auto music = musicToggleButton.Get())
        musicToggled_ = music->onToggle.AddListener([self](bool isOn) {
            if (const auto widget = self.Get()) widget->OnMusicToggled(isOn);
        });
    if (const auto sound = soundToggleButton.Get())
        soundToggled_ = sound->onToggle.AddListener([self](bool isOn) {
            if (const auto widget = self.Get()) widget->OnSoundToggled(isOn);
        });
}

// The listeners are dropped first, so nothing the switches do while being disposed can reach the
// services.
void AudioSettingsWidget::DisposeInternal() {
    musicToggled_.Unsubscribe();
    soundToggled_.Unsubscribe();
    if (const auto music = musicToggleButton.Get()) music->Dispose();
    if (const auto sound = soundToggleButton.Get()) sound->Dispose();
}

// A switch without its service keeps its current position.
void AudioSettingsWidget::Refresh() {
    if (const auto music = musicToggleButton.Get(); music && musicService_)
        music->Toggle(!musicService_->IsMuted(), true);
    if (const auto sound = soundToggleButton.Get(); sound && soundService_)
        sound->Toggle(!soundService_->IsMuted(), true);
}

void AudioSettingsWidget::OnMusicToggled(bool isOn) {
    if (musicService_) musicService_->SetIsMuted(!isOn);
}

void AudioSettingsWidget::OnSoundToggled(bool isOn) {
    if (soundService_) soundService_->SetIsMuted(!isOn);
}

}  // namespace salon::ui::menus
