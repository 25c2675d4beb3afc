/*
 * Turns the manifest text into clips, mixers and mixer groups, then answers lookups by name. Load
 * reads the file whole and hands it to Parse, which fills a library entry by entry. Groups share
 * ownership of their mixer, so a group taken from here still reaches its mixer's parameters after
 * the library is gone. Lookups log nothing for an unknown name and leave reporting to the caller.
 */
#include "platform/audio/AudioLibrary.h"

#include <fstream>
#include <sstream>

#include "platform/assets/Resources.h"
#include "platform/json/JsonDocument.h"
#include "platform/json/JsonText.h"
#include "platform/log/Log.h"

namespace platform::audio {

namespace {

using Json = nlohmann::ordered_json;

void Skip(std::string_view origin, const std::string& what) {
    Log::Error("#Audio# " + std::string(origin) + ": " + what + "; skipped");
}

}  // namespace

std::filesystem::path AudioLibrary::DefaultFolder() { return Resources::Root() / "audio"; }

AudioLibrary AudioLibrary::Load(const std::filesystem::path& folder) {
    const auto file = folder / "manifest.json";
    std::ifstream in(file);
    if (!in) {
        Log::Error("#Audio# No audio manifest at " + file.string() + "; no clips or mixers");
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string());
}

AudioLibrary AudioLibrary::Parse(std::string_view manifest, std::string_view origin) {
    AudioLibrary library;
    // Text that does not parse becomes a JSON null here, so the object test below covers both
    // broken text and a valid document of another type, such as an array.
    const Json document = JsonText::Parse(manifest).value_or(Json());
    if (!document.is_object()) {
        Log::Error("#Audio# " + std::string(origin) + " is not a JSON object; no clips or mixers");
        return library;
    }
    if (const auto clips = document.find("clips"); clips != document.end() && clips->is_array()) {
        for (const auto& entry : *clips) {
            // On a value that is not an object, find gives end(), so the lookups may come before
            // the is_object test.
            const auto name = entry.find("name");
            const auto length = entry.find("length");
            if (!entry.is_object() || name == entry.end() || !name->is_string() || length == entry.end() ||
                !length->is_number()) {
                Skip(origin, "a clip without a text \"name\" and a number \"length\"");
                continue;
            }
            const auto text = name->get<std::string>();
            // A repeated clip name replaces the earlier clip, whereas mixers and groups keep
            // duplicates and the first one is found. AudioClip raises a negative length to 0.
            library.clips_[text] = std::make_shared<AudioClip>(text, length->get<float>());
        }
    }
    if (const auto mixers = document.find("mixers"); mixers != document.end() && mixers->is_array()) {
        for (const auto& entry : *mixers) {
            const auto name = entry.find("name");
            if (!entry.is_object() || name == entry.end() || !name->is_string()) {
                Skip(origin, "a mixer without a text \"name\"");
                continue;
            }
            auto mixer = std::make_shared<AudioMixer>(name->get<std::string>());
            if (const auto exposed = entry.find("exposed"); exposed != entry.end() && exposed->is_object()) {
                for (const auto& [parameter, value] : exposed->items()) {
                    if (value.is_number())
                        mixer->Expose(parameter, value.get<float>());
                    else
                        Skip(origin, "exposed parameter \"" + parameter + "\" is not a number");
                }
            }
            if (const auto groups = entry.find("groups"); groups != entry.end() && groups->is_array()) {
                for (const auto& group : *groups) {
                    if (group.is_string())
                        library.groups_.push_back(std::make_shared<AudioMixerGroup>(
                            AudioMixerGroup{group.get<std::string>(), mixer}));
                    else
                        Skip(origin, "a group name of mixer " + mixer->name() + " is not a text");
                }
            }
            // Moved only now, after the groups have copied the pointer; moving it earlier would
            // leave them with a null mixer.
            library.mixers_.push_back(std::move(mixer));
        }
    }
    return library;
}

AudioClipPtr AudioLibrary::FindClip(std::string_view name) const {
    // The map compares with std::less<>, which lets a string_view be looked up without building a
    // std::string.
    const auto found = clips_.find(name);
    return found == clips_.end() ? nullptr : found->second;
}

AudioMixerGroupPtr AudioLibrary::FindGroup(std::string_view name) const {
    for (const auto& group : groups_) {
        if (group->name == name) return group;
    }
    return nullptr;
}

std::shared_ptr<AudioMixer> AudioLibrary::FindMixer(std::string_view name) const {
    for (const auto& mixer : mixers_) {
        if (mixer->name() == name) return mixer;
    }
    return nullptr;
}

}  // namespace platform::audio
