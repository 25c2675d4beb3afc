/*
 * Puts the audio settings and the two audio services into a container. The settings are bound as
 * instances taken from the installer's references, while the services are bound as factories that
 * look up their dependencies when they run. A missing settings reference is logged and stays
 * unbound, yet both services are bound all the same.
 */
#include "core/wiring/AudioInstaller.h"

#include <random>

#include "core/audio/MusicService.h"
#include "core/audio/MusicSettings.h"
#include "core/audio/SoundService.h"
#include "core/audio/SoundSettings.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/prefs/IPreferences.h"
#include "platform/tween/TweenManager.h"
#include "platform/values/Random.h"

namespace core::wiring {

void AudioInstaller::InstallBindings(platform::DiContainer& container) {
    const auto music = musicSettings.Get();
    const auto sound = soundSettings.Get();
    if (!music) platform::Log::Error("#Audio# AudioInstaller has no music settings");
    if (!sound) platform::Log::Error("#Audio# AudioInstaller has no sound settings");
    if (music) container.Bind<audio::MusicSettings>().FromInstance(musicSettings);
    if (sound) container.Bind<audio::SoundSettings>().FromInstance(soundSettings);
    container.Bind<audio::ISoundService>()
        .To<audio::SoundService>()
        .FromMethod([](platform::DiContainer& c) {
            // TryResolve can come back empty, for example when the settings were not bound above,
            // so the service's constructor may receive null for either argument.
            return std::make_shared<audio::SoundService>(c.TryResolve<audio::SoundSettings>(),
                                                         c.TryResolve<platform::IPreferences>());
        })
        .AsSingle();
    container.Bind<audio::IMusicService>()
        .To<audio::MusicService>()
        .FromMethod([](platform::DiContainer& c) {
            platform::Random random(std::random_device{}());
            // The tween manager goes in as a raw pointer, which carries no ownership, so it must
            // outlive the service's use of it.
            return std::make_shared<audio::MusicService>(c.TryResolve<audio::MusicSettings>(),
                                                         c.TryResolve<platform::IPreferences>(), random,
                                                         c.TryResolve<platform::tween::TweenManager>().get());
        })
        .AsSingle();
}

}  // namespace core::wiring
