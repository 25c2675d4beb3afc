#pragma once

namespace modules::time::Secondary {

// The server clock as the game holds it.
class IServerTimeService {
  public:
    virtual ~IServerTimeService() = default;
    // Whole Unix seconds.
    [[nodiscard]] virtual int ServerTimeStamp() const = 0;
};

}  // namespace modules::time::Secondary
