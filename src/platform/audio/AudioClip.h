#pragma once

#include <memory>
#include <string>

namespace platform::audio {

// A sound asset: its name and its length in seconds. Nothing is decoded; playback only keeps time.
class AudioClip {
  public:
    AudioClip(std::string name, float length) : name_(std::move(name)), length_(length < 0 ? 0 : length) {}

    const std::string& name() const { return name_; }
    float length() const { return length_; }

  private:
    std::string name_;
    float length_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace platform::audio
