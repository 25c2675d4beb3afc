/*
 * Plays named one-shot effects on the player of the sound settings. PlaySound finds the clip by
 * name, then the player, and logs an error if either is missing. Volume changes go through the
 * channel, and muting is kept as a saved volume of 0.
 */
#include "core/audio/SoundService.h"

#include "platform/log/Log.h"

namespace core::audio {

SoundService::SoundService(platform::Ref<SoundSettings> soundSettings,
                           std::shared_ptr<platform::IPreferences> preferences)
    : settings_(std::move(soundSettings)),
      channel_(VOLUME_ATTRIBUTE, std::move(preferences), settings_ ? settings_->mixer : nullptr) {
    SetVolume(SavedVolume());
}

void SoundService::SetIsMuted(bool muted) {
    SetSavedVolume(muted ? 0.0f : 1.0f);
    SetVolume(muted ? 0.0f : 1.0f);
}

platform::audio::AudioClipPtr SoundService::FindClip(const std::string& name) const {
    if (!settings_) return nullptr;
    for (const auto& clip : settings_->clips) {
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
    // settings_ needs no check of its own here: FindClip returns a clip only when the settings are
    // there.
    const auto player = settings_->player.Get();
    if (!player) {
        platform::Log::Error("#Audio# The sound settings have no player; " + soundName + " is not played");
        return;
    }
    player->PlayOneShot(clip);
}

}  // namespace core::audio
