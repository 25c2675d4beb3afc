#pragma once

namespace salon::game::notifications {

// When the player's reputation is expected to reach the next story chapter and the next locked style, in
// real seconds from now; 0 means none.
class INotificationsHelper {
  public:
    virtual ~INotificationsHelper() = default;
    [[nodiscard]] virtual int GetTimeForNewChapter() = 0;
    [[nodiscard]] virtual int GetTimeForNewStyle() = 0;
};

}  // namespace salon::game::notifications
