/*
 * Starts music once through the service found in Inject, which must run before Start.
 */
#include "core/audio/PlayMusic.h"

#include "core/audio/AudioNames.h"
#include "core/audio/IMusicService.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"

namespace core::audio {

void PlayMusic::Inject(platform::DiContainer& container) {
    musicService = container.TryResolve<IMusicService>();
}

void PlayMusic::Start() {
    if (!musicService) {
        platform::Log::Error("#Audio# PlayMusic on " + name() + " has no music service; nothing plays");
        return;
    }
    // A song already set wins over songName. An unknown name leaves the song null, which
    // MusicService refuses with an error.
    if (useCustomSong && !song) song = ResolveClip(*this, songName);
    if (useCustomSong)
        musicService->PlayMusicOneShot(song);
    else
        musicService->PlayMusic();
}

}  // namespace core::audio
