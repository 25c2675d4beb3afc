/*
 * Registers the audio components with the registry, each under its type name with a function that
 * fills it from its JSON. Plain values are read straight into the fields, and references to other
 * components go through the resolver. Clip and mixer names are only stored as text here; the
 * settings look theirs up when they wake, and PlayMusic when it starts. Both settings types share
 * ReadPlayerSettings and differ in the key of their clip list.
 */
#include "core/audio/AudioComponents.h"

#include "core/audio/AudioInstaller.h"
#include "core/audio/MusicSettings.h"
#include "core/audio/PlayMusic.h"
#include "core/audio/SoundSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Log.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/ReferenceResolver.h"
#include "platform/scenes/SceneFields.h"

namespace core::audio {

namespace {

using Json = nlohmann::ordered_json;

// The second argument tells whose fields these are in error lines: an AudioInstaller called Boot
// becomes "AudioInstaller Boot".
platform::SceneFields FieldsOf(const platform::Component& component, const Json& json) {
    return platform::SceneFields(json, component.TypeName() + " " + component.name());
}

void ReadNames(const platform::SceneFields& fields, const char* key, std::vector<std::string>& out) {
    const Json* names = fields.Find(key);
    if (!names) return;
    // A lone text is refused too: "songs": "theme" logs an error and adds no name.
    if (!names->is_array()) {
        platform::Log::Error("#Scene# " + fields.owner() + ": \"" + key + "\" is not an array of clip names");
        return;
    }
    for (const auto& name : *names) {
        // A bad entry is dropped and the rest still count, so ["a", 3, "b"] logs one error and
        // appends a and b next to each other.
        if (name.is_string())
            out.push_back(name.get<std::string>());
        else
            platform::Log::Error("#Scene# " + fields.owner() + ": a clip name of \"" + key +
                                 "\" is not a text");
    }
}

// T must be a component with `mixerName` and `player` fields. A missing "player" key leaves the
// reference as it was.
template <class T>
void ReadPlayerSettings(T& settings, const Json& json, const platform::ReferenceResolver& resolver,
                        const char* listKey, std::vector<std::string>& names) {
    const auto fields = FieldsOf(settings, json);
    fields.Read("mixer", settings.mixerName);
    if (const Json* player = fields.Find("player"))
        settings.player = resolver.Resolve<platform::audio::AudioSource>(*player);
    ReadNames(fields, listKey, names);
}

}  // namespace

void RegisterAudioComponents(platform::ComponentRegistry& registry) {
    registry.Register<platform::audio::AudioSource>(
        "AudioSource",
        [](platform::audio::AudioSource& source, const Json& json, const platform::ReferenceResolver&) {
            const auto fields = FieldsOf(source, json);
            fields.Read("clip", source.clipName);
            fields.Read("volume", source.volume);
            fields.Read("loop", source.loop);
            fields.Read("playOnAwake", source.playOnAwake);
            fields.Read("mixer", source.mixerName);
        });
    registry.Register<MusicSettings>("MusicSettings", [](MusicSettings& settings, const Json& json,
                                                         const platform::ReferenceResolver& resolver) {
        ReadPlayerSettings(settings, json, resolver, "songs", settings.songNames);
    });
    registry.Register<SoundSettings>("SoundSettings", [](SoundSettings& settings, const Json& json,
                                                         const platform::ReferenceResolver& resolver) {
        ReadPlayerSettings(settings, json, resolver, "clips", settings.clipNames);
    });
    // "song" fills songName, not the clip itself, and the name is used only when useCustomSong is
    // set.
    registry.Register<PlayMusic>("PlayMusic",
                                 [](PlayMusic& play, const Json& json, const platform::ReferenceResolver&) {
                                     const auto fields = FieldsOf(play, json);
                                     fields.Read("useCustomSong", play.useCustomSong);
                                     fields.Read("song", play.songName);
                                 });
    registry.Register<AudioInstaller>("AudioInstaller", [](AudioInstaller& installer, const Json& json,
                                                           const platform::ReferenceResolver& resolver) {
        const auto fields = FieldsOf(installer, json);
        // Both keys are optional; a missing one leaves its reference untouched.
        if (const Json* music = fields.Find("musicSettings"))
            installer.musicSettings = resolver.Resolve<MusicSettings>(*music);
        if (const Json* sound = fields.Find("soundSettings"))
            installer.soundSettings = resolver.Resolve<SoundSettings>(*sound);
    });
}

}  // namespace core::audio
