#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/ui/ButtonBase.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

namespace core::assets {
class IAssetProvider;
}
namespace salon::rules {
class StoryController;
}

namespace salon::ui::hud {

// One face of the stories tab: the employee whose story is ready, with the number of stories waiting. Its
// object is named after the employee, so tutorial pointers find it. A tap raises onClicked with the story.
class StoryElementWidget : public platform::Cloneable<StoryElementWidget, core::ui::ButtonBase> {
  public:
    static constexpr std::string_view kTypeName = "StoryElementWidget";
    static constexpr const char* EMPLOYEE_ICON_PREFIX = "icon_head_";
    static constexpr const char* NAME = "StoryElementWidget";

    platform::Ref<platform::ui::CanvasGroup> canvasGroup;
    platform::Ref<platform::ui::Image> faceImage;
    platform::Ref<platform::ui::Text> storiesAmountLabel;
    platform::ui::UiEvent<const std::shared_ptr<rules::StoryController>&> onClicked;

    template <class V>
    void Describe(V& v) {
        ButtonBase::Describe(v);
        v("_canvasGroup", canvasGroup);
        v("_faceImage", faceImage);
        v("_storiesAmountLabel", storiesAmountLabel);
    }

    StoryElementWidget() = default;
    StoryElementWidget(const StoryElementWidget& other)
        : Cloneable(other),
          canvasGroup(other.canvasGroup),
          faceImage(other.faceImage),
          storiesAmountLabel(other.storiesAmountLabel) {}

    void Inject(platform::DiContainer& container) override;

    // "icon_head_" and the lower-cased employee id after its first "_" (the whole id without one).
    [[nodiscard]] static std::string FaceSpriteOf(const std::string& employeeId);

    void Refresh(std::shared_ptr<rules::StoryController> story, int playableStoriesAmount);
    platform::tween::SequencePtr BounceIn();
    platform::tween::SequencePtr BounceOut();
    void DisposeCurrentTween();
    [[nodiscard]] const std::shared_ptr<rules::StoryController>& Story() const { return story_; }
    [[nodiscard]] int PlayableStoriesAmount() const { return playableStoriesAmount_; }
    [[nodiscard]] std::string StoryID() const;

  protected:
    // Invisible and inert until it bounces in.
    void InitializeInternal() override;
    void DisposeInternal() override;

  private:
    std::shared_ptr<core::assets::IAssetProvider> assetProvider_;
    std::shared_ptr<rules::StoryController> story_;
    int playableStoriesAmount_ = 0;
    platform::tween::SequencePtr currentTween_;
    platform::SubscriptionSlot click_;
};

}  // namespace salon::ui::hud
