#pragma once

#include <string_view>
#include <vector>

#include "core/ui/BaseWidget.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Image.h"

namespace salon::ui::menus::styles {

// A style's stars: one to three shown, and the completed group at three. A locked style and a level 0
// style both show one star.
class StarsWidget : public platform::Cloneable<StarsWidget, core::ui::BaseWidget> {
  public:
    static constexpr std::string_view kTypeName = "StarsWidget";
    static constexpr int kMaxStars = 3;
    template <class V>
    void Describe(V& v) {
        v("_starImages", starImages);
        v("_completedStarsGroup", completedStarsGroup);
    }

    std::vector<platform::Ref<platform::ui::Image>> starImages;
    platform::Ref<platform::GameObject> completedStarsGroup;

    StarsWidget() = default;
    StarsWidget(const StarsWidget& other)
        : Cloneable(other), starImages(other.starImages), completedStarsGroup(other.completedStarsGroup) {}

    // Clamped to 1..3.
    void SetStars(int amount);
    [[nodiscard]] int StarsAmount() const { return starsAmount_; }

  protected:
    void InitializeInternal() override {}
    void DisposeInternal() override {}
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}

  private:
    int starsAmount_ = 1;
};

}  // namespace salon::ui::menus::styles
