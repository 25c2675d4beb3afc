#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/objects/Ref.h"
#include "platform/values/Vector.h"
#include "salon/game/tutorials/pointers/ScreenPointer.h"

namespace platform {
class GameObject;
}

namespace salon::game::tutorials {

class IScreenPointerService {
  public:
    virtual ~IScreenPointerService() = default;
    // Shows the hand over the element's centre plus the canvas offset.
    virtual void ShowScreenPointer(const platform::GameObject& element, platform::Vector2 offset) = 0;
    // Hides it on the tweens' next update, not within the call.
    virtual void HideScreenPointer() = 0;
};

class IWorldPointerService {
  public:
    virtual ~IWorldPointerService() = default;
    // `onFinished` runs when the one-second show sequence ends.
    virtual void ShowWorldPointer(platform::Vector3 worldPoint, std::function<void()> onFinished,
                                  float scaleFactor) = 0;
    virtual void HideWorldPointer(std::function<void()> onFinished) = 0;
    virtual void PlayAnimation(std::string_view name) = 0;
};

// Every sequence of the pointers is tagged "UI".
inline constexpr std::string_view kPointerTweenId = "UI";

class ScreenPointerService final : public IScreenPointerService {
  public:
    // Initialises the pointer and hides its object.
    explicit ScreenPointerService(platform::Ref<ScreenPointer> pointer);
    void ShowScreenPointer(const platform::GameObject& element, platform::Vector2 offset) override;
    void HideScreenPointer() override;

  private:
    platform::Ref<ScreenPointer> pointer_;
};

class WorldPointerService final : public IWorldPointerService {
  public:
    // Hides the marker's object.
    explicit WorldPointerService(platform::Ref<WorldPointer> pointer);
    void ShowWorldPointer(platform::Vector3 worldPoint, std::function<void()> onFinished,
                          float scaleFactor) override;
    void HideWorldPointer(std::function<void()> onFinished) override;
    void PlayAnimation(std::string_view name) override;

  private:
    platform::Ref<WorldPointer> pointer_;
};

}  // namespace salon::game::tutorials
