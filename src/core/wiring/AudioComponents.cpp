#include "core/wiring/AudioComponents.h"

#include "core/audio/MusicSettings.h"
#include "core/audio/PlayMusic.h"
#include "core/audio/SoundSettings.h"
#include "core/wiring/AudioInstaller.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"

namespace core::audio {

void RegisterAudioComponents(platform::ComponentRegistry& registry) {
    registry.Register<platform::audio::AudioSource>();
    registry.Register<platform::audio::AudioListener>();
    registry.Register<MusicSettings>();
    registry.Register<SoundSettings>();
    registry.Register<PlayMusic>();
    registry.Register<AudioInstaller>();
}

}  // namespace core::audio
