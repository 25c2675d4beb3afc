#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"

namespace platform::audio {

// The audio assets of the game, read from "manifest.json" in the audio folder:
//
//     { "clips":  [ { "name": "ui_button_click", "length": 0.25 } ],
//       "mixers": [ { "name": "MainMixer", "groups": ["Music", "Effects"],
//                     "exposed": { "MusicVolume": 0, "EffectsVolume": 0 } } ] }
//
// A missing or malformed manifest logs an error and gives an empty library; a malformed entry is logged
// and skipped. Group names are looked up across every mixer, the first match winning.
class AudioLibrary {
  public:
    // "audio" under the assets root.
    static std::filesystem::path DefaultFolder();

    static AudioLibrary Load(const std::filesystem::path& folder = DefaultFolder());
    // From the manifest's text; `origin` names it in log lines.
    static AudioLibrary Parse(std::string_view manifest, std::string_view origin);

    // None when absent.
    AudioClipPtr FindClip(std::string_view name) const;
    AudioMixerGroupPtr FindGroup(std::string_view name) const;
    std::shared_ptr<AudioMixer> FindMixer(std::string_view name) const;

    std::size_t clipCount() const { return clips_.size(); }

  private:
    std::map<std::string, AudioClipPtr, std::less<>> clips_;
    std::vector<std::shared_ptr<AudioMixer>> mixers_;
    std::vector<AudioMixerGroupPtr> groups_;
};

}  // namespace platform::audio
