#include "core/audio/SoundService.h"

#include "platform/log/Log.h"

namespace core::audio {

SoundService::SoundService(platform::Ref<SoundSettings> settings_,
                           std::shared_ptr<platform::IPreferences> preferences)
    : settings(std::move(settings_)),
      channel_(VOLUME_ATTRIBUTE, std::move(preferences), settings ? settings->mixer : nullptr) {
    SetVolume(SavedVolume());
}

void SoundService::SetIsMuted(bool muted) {
    SetSavedVolume(muted ? 0.0f : 1.0f);
    SetVolume(muted ? 0.0f : 1.0f);
}

platform::audio::AudioClipPtr SoundService::FindClip(const std::string& name) const {
    if (!settings) return nullptr;
    for (const auto& clip : settings->clips) {
        if (clip && clip->name() == name) return clip;
    }
    return nullptr;
}

void SoundService::PlaySound(const std::string& soundName) {
    const auto clip = FindClip(soundName);
    if (!clip) {
        platform::Log::Error("#Audio# No audio clip with name " + soundName +
                             " found in sound settings. Ignoring play operation.");
        return;
    }
    const auto player = settings->player.Get();
    if (!player) {
        platform::Log::Error("#Audio# The sound settings have no player; " + soundName + " is not played");
        return;
    }
    player->PlayOneShot(clip);
}

}  // namespace core::audio
