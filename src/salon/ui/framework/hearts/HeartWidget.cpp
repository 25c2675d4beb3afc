/*
 * Stores the heart's level and colour, then picks its sprite from the employee's level.
 */
#include "salon/ui/framework/hearts/HeartWidget.h"

namespace salon::ui::framework {

void HeartWidget::Initialize(int heartLevel, platform::Color heartColor) {
    heartLevel_ = heartLevel;
    heartColor_ = heartColor;
    BaseWidget::Initialize();
}

void HeartWidget::Refresh(int employeeLevel) {
    // Stored before the image check, so IsCompleted is right even without an image.
    employeeLevel_ = employeeLevel;
    const auto image = heartImage.Get();
    if (!image) return;
    image->color = heartColor_;
    image->sprite = IsCompleted() ? filledHeartSprite : emptyHeartSprite;
}

}  // namespace salon::ui::framework
