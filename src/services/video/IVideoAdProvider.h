#pragma once

#include <string>

#include "services/video/EProvider.h"

namespace services::video {

// One ad network as the video system asks it.
class IVideoAdProvider {
  public:
    virtual ~IVideoAdProvider() = default;
    [[nodiscard]] virtual EProvider AdProvider() const = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    [[nodiscard]] virtual bool IsVideoAvailable() const = 0;
    virtual void PreloadVideo() = 0;
    virtual bool ShowVideo() = 0;
};

}  // namespace services::video
