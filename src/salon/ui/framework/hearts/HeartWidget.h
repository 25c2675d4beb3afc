#pragma once

#include <string>
#include <string_view>

#include "core/ui/BaseWidget.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Image.h"
#include "platform/values/Color.h"

namespace salon::ui::framework {

// One heart of an employee's level row: filled in its colour once the employee reaches the heart's level,
// empty before.
class HeartWidget : public platform::Cloneable<HeartWidget, core::ui::BaseWidget> {
  public:
    static constexpr std::string_view kTypeName = "HeartWidget";
    template <class V>
    void Describe(V& v) {
        v("_heartImage", heartImage);
        v("_emptyHeartSprite", emptyHeartSprite);
        v("_filledHeartSprite", filledHeartSprite);
    }

    platform::Ref<platform::ui::Image> heartImage;
    std::string emptyHeartSprite;
    std::string filledHeartSprite;

    HeartWidget() = default;
    HeartWidget(const HeartWidget& other)
        : Cloneable(other),
          heartImage(other.heartImage),
          emptyHeartSprite(other.emptyHeartSprite),
          filledHeartSprite(other.filledHeartSprite) {}

    // Keeps the heart's level and colour, then the widget's initialisation.
    void Initialize(int heartLevel, platform::Color heartColor);
    void Refresh(int employeeLevel);

    [[nodiscard]] bool IsCompleted() const { return employeeLevel_ >= heartLevel_; }
    [[nodiscard]] int HeartLevel() const { return heartLevel_; }

  protected:
    void InitializeInternal() override {}
    void DisposeInternal() override {}
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}

  private:
    int heartLevel_ = 0;
    int employeeLevel_ = 0;
    platform::Color heartColor_ = platform::Color::White();
};

}  // namespace salon::ui::framework
