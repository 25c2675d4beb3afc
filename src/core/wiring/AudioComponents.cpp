/*
 * Adds the audio component types to the caller's registry: the engine's source and listener, the
 * two settings components that refer to a source, the music component and the installer that binds
 * those settings.
 */
#include "core/wiring/AudioComponents.h"

#include "core/audio/MusicSettings.h"
#include "core/audio/PlayMusic.h"
#include "core/audio/SoundSettings.h"
#include "core/wiring/AudioInstaller.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"

namespace core::wiring {

void RegisterAudioComponents(platform::ComponentRegistry& registry) {
    registry.Register<platform::audio::AudioSource>();
    registry.Register<platform::audio::AudioListener>();
    registry.Register<audio::MusicSettings>();
    registry.Register<audio::SoundSettings>();
    registry.Register<audio::PlayMusic>();
    registry.Register<AudioInstaller>();
}

}  // namespace core::wiring
