#pragma once

#include <string>
#include <string_view>

#include "core/ui/BaseWidget.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Image.h"
#include "platform/values/Color.h"

namespace salon::ui::widgets {

// One heart of an employee's level row: filled once the employee has reached the heart's level.
class HeartWidget : public platform::Cloneable<HeartWidget, core::ui::BaseWidget> {
  public:
    static constexpr std::string_view kTypeName = "HeartWidget";

    platform::Ref<platform::ui::Image> heartImage;
    std::string emptyHeartSprite;
    std::string filledHeartSprite;

    template <class V>
    void Describe(V& v) {
        v("_heartImage", heartImage);
        v("_emptyHeartSprite", emptyHeartSprite);
        v("_filledHeartSprite", filledHeartSprite);
    }

    HeartWidget() = default;
    HeartWidget(const HeartWidget& other)
        : Cloneable(other),
          heartImage(other.heartImage),
          emptyHeartSprite(other.emptyHeartSprite),
          filledHeartSprite(other.filledHeartSprite) {}

    // Keeps the heart's level and colour, then initialises the widget.
    void Initialize(int heartLevel, platform::Color heartColor);
    // Colours the heart and fills it when `employeeLevel` has reached its level.
    void Refresh(int employeeLevel);

    [[nodiscard]] int HeartLevel() const { return heartLevel_; }
    [[nodiscard]] bool IsCompleted() const { return isCompleted_; }

  protected:
    void InitializeInternal() override {}
    void DisposeInternal() override {}
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}

  private:
    int heartLevel_ = 0;
    platform::Color heartColor_;
    int employeeLevel_ = 0;
    bool isCompleted_ = false;
};

}  // namespace salon::ui::widgets
