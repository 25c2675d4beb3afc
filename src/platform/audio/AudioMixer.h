#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::audio {

// A mixer asset: its groups and the float parameters it exposes by name (attenuations in decibels and
// the like). Only exposed parameters can be set or read.
class AudioMixer {
  public:
    explicit AudioMixer(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    void Expose(std::string parameter, float value) { parameters_[std::move(parameter)] = value; }
    // False, changing nothing, when the mixer exposes no parameter of that name.
    bool SetFloat(std::string_view parameter, float value);
    bool GetFloat(std::string_view parameter, float& value) const;

  private:
    std::string name_;
    std::map<std::string, float, std::less<>> parameters_;
};

// One group of a mixer, the output an audio source plays into.
struct AudioMixerGroup {
    std::string name;
    std::shared_ptr<AudioMixer> audioMixer;
};

using AudioMixerGroupPtr = std::shared_ptr<AudioMixerGroup>;

}  // namespace platform::audio
