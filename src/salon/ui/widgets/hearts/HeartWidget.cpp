/*
 * Stores a heart's level and colour, then picks its sprite by comparing the employee's level with
 * it: a level 3 heart is empty at 2, filled from 3.
 */
#include "salon/ui/widgets/hearts/HeartWidget.h"

namespace salon::ui::widgets {

void HeartWidget::Initialize(int heartLevel, platform::Color heartColor) {
    heartLevel_ = heartLevel;
    heartColor_ = heartColor;
    BaseWidget::Initialize();
}

void HeartWidget::Refresh(int employeeLevel) {
    employeeLevel_ = employeeLevel;
    isCompleted_ = employeeLevel_ >= heartLevel_;
    if (auto* image = heartImage.Get()) {
        image->color = heartColor_;
        image->sprite = isCompleted_ ? filledHeartSprite : emptyHeartSprite;
    }
}

}  // namespace salon::ui::widgets
