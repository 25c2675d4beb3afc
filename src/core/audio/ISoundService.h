#pragma once

#include <string>

namespace core::audio {

// Named one-shot effects on one player.
class ISoundService {
  public:
    virtual ~ISoundService() = default;

    [[nodiscard]] virtual bool IsMuted() const = 0;
    virtual void SetIsMuted(bool muted) = 0;
    [[nodiscard]] virtual float Volume() const = 0;
    virtual void SetVolume(float volume) = 0;
    // The clip of exactly that name (case-sensitive), as a one-shot.
    virtual void PlaySound(const std::string& soundName) = 0;
};

}  // namespace core::audio
