#pragma once

#include <functional>

#include "platform/objects/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/values/Color.h"
#include "salon/ui/framework/ICoverService.h"

namespace salon::ui::framework {

// The cover over one panel of the scene: its canvas group fades, its image takes the colour. A show always
// starts from full transparency, so showing a shown cover blinks it out and fades it in again; fades are
// not cut short by a later one.
class CoverService final : public ICoverService {
  public:
    // Hides the panel at once: transparent and inactive.
    CoverService(platform::Ref<platform::ui::CanvasGroup> cover,
                 platform::Ref<platform::ui::Image> coverImage);

    void ShowBlackCover(float duration, std::function<void()> onFinished) override;
    void ShowWhiteCover(float duration, std::function<void()> onFinished) override;
    void HideCover(float duration, std::function<void()> onFinished) override;

    static constexpr platform::Color kWhiteColor{1, 1, 1, 1};
    // A very dark blue: (5, 5, 15) of 255.
    static constexpr platform::Color kBlackColor{5.0f / 255.0f, 5.0f / 255.0f, 15.0f / 255.0f, 1};

  private:
    void ShowCover(const platform::Color& color, float duration, std::function<void()> onFinished);

    platform::Ref<platform::ui::CanvasGroup> cover_;
    platform::Ref<platform::ui::Image> coverImage_;
};

}  // namespace salon::ui::framework
