/*
 * Turns authored audio names into clips and mixer groups from the library of the owner's world. An
 * owner in no world, or a world without a library, is reported just like an unknown name. Errors
 * are logged with the owner's type and name, and the work goes on without the missing entry.
 */
#include "core/audio/AudioNames.h"

#include "platform/audio/AudioLibrary.h"
#include "platform/log/Log.h"
#include "platform/objects/Component.h"
#include "platform/objects/World.h"

namespace core::audio {

namespace {

platform::audio::AudioLibrary* LibraryOf(const platform::Component& owner) {
    const auto* world = owner.GetWorld();
    return world ? world->audio() : nullptr;
}

}  // namespace

platform::audio::AudioClipPtr ResolveClip(const platform::Component& owner, const std::string& name) {
    if (name.empty()) return nullptr;
    auto* library = LibraryOf(owner);
    auto clip = library ? library->FindClip(name) : nullptr;
    if (!clip)
        platform::Log::Error("#Audio# " + owner.TypeName() + " on " + owner.name() +
                             ": no audio clip named " + name);
    return clip;
}

void ResolveAudioNames(const platform::Component& owner, const std::string& mixerName,
                       const std::vector<std::string>& clipNames, platform::audio::AudioMixerGroupPtr& mixer,
                       std::vector<platform::audio::AudioClipPtr>& clips) {
    if (!mixerName.empty()) {
        auto* library = LibraryOf(owner);
        if (auto group = library ? library->FindGroup(mixerName) : nullptr)
            mixer = std::move(group);
        else
            platform::Log::Error("#Audio# " + owner.TypeName() + " on " + owner.name() +
                                 ": no mixer group named " + mixerName);
    }
    if (clipNames.empty()) return;
    // With names given, the old clips go even if none is found. For "a", "" and "x" with only a
    // known, the result is one clip and one error.
    clips.clear();
    for (const auto& name : clipNames) {
        if (auto clip = ResolveClip(owner, name)) clips.push_back(std::move(clip));
    }
}

}  // namespace core::audio
