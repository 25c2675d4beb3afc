/*
 * Holds the bound references, the injected services and the running state of a tab that fills
 * itself with StoryElementWidget faces. The public references and the face limit are settings:
 * Describe names them to a visitor and the copy constructor carries them over. The members with a
 * trailing underscore belong to one instance, and a copy starts with them at their defaults. A
 * face reports a tap with its story, in the form OnElementClicked accepts, while the tab's own
 * button has a separate handler and subscription. Callers can read the count, the in or out state
 * and the faces, but change the tab only through Refresh and the two slide methods.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/pools/InternalPool.h"
#include "core/ui/BaseWidget.h"
#include "platform/di/ContainerHandle.h"
#include "platform/engine/InjectedService.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "salon/ui/hud/widgets/NewStoriesButtonWidget.h"
#include "salon/ui/hud/widgets/StoryElementWidget.h"

namespace platform {
class Localization;
}
namespace salon::rules {
class IEmployeesSystem;
class IGameplayEventsListener;
class IStorySystem;
}  // namespace salon::rules

namespace salon::ui::hud {

// The stories tab: one face for the main chapters and one per employee with a story ready to play (at most
// maxShowingStoriesAmount, the main chapters first, then ordered as the employees are), the number of
// playable stories, and a button that opens and closes the tab. Invisible and inert while no story can be
// played. Tapping a face plays that employee's story that needs the least.
class StoriesDisplayerWidget : public platform::Cloneable<StoriesDisplayerWidget, core::ui::BaseWidget> {
  public:
    static constexpr std::string_view kTypeName = "StoriesDisplayerWidget";
    static constexpr const char* MAX_REACHED_ICON_NAME = "icon_summary";
    static constexpr const char* MAX_REACHED_TEXT_KEY = "UI_MAXIMUM_STORIES_REACHED";
    static constexpr float kResizeInDuration = 0.25f;
    static constexpr float kResizeOutDuration = 0.15f;

    platform::Ref<StoryElementWidget> storyElementWidgetBlueprint;
    platform::Ref<platform::ui::CanvasGroup> canvasGroup;
    platform::Ref<platform::ui::RectTransform> storyElementsContainer;
    platform::Ref<platform::GameObject> alertGroup;
    platform::Ref<platform::ui::CanvasGroup> storiesTabGroup;
    platform::Ref<NewStoriesButtonWidget> storiesDisplayerButton;
    platform::Ref<platform::ui::Text> storiesAmountLabel;
    // Four faces unless the visitor given to Describe writes another value.
    int maxShowingStoriesAmount = 4;

    // Hands each setting to the visitor under a fixed string. Seven of the strings start with an
    // underscore and maxShowingStoriesAmount does not, so the strings cannot be derived from the
    // C++ names by one rule. A new setting needs an entry here and another in the copy
    // constructor.
    template <class V>
    void Describe(V& v) {
        v("_storyElementWidgetBlueprint", storyElementWidgetBlueprint);
        v("_canvasGroup", canvasGroup);
        v("_storyElementsContainer", storyElementsContainer);
        v("_alertGroup", alertGroup);
        v("_storiesTabGroup", storiesTabGroup);
        v("_storiesDisplayerButton", storiesDisplayerButton);
        v("_storiesAmountLabel", storiesAmountLabel);
        v("maxShowingStoriesAmount", maxShowingStoriesAmount);
    }

    StoriesDisplayerWidget() = default;
    // Written by hand because pool_ is a unique_ptr, which would delete the implicit copy
    // constructor. Members not listed take their default initialisers: a copy of a widget that is
    // in and shows three faces starts out, with no faces, a count of 0, no services and no
    // notifier. A setting forgotten here would silently fall back to its default in each copy.
    StoriesDisplayerWidget(const StoriesDisplayerWidget& other)
        : Cloneable(other),
          storyElementWidgetBlueprint(other.storyElementWidgetBlueprint),
          canvasGroup(other.canvasGroup),
          storyElementsContainer(other.storyElementsContainer),
          alertGroup(other.alertGroup),
          storiesTabGroup(other.storiesTabGroup),
          storiesDisplayerButton(other.storiesDisplayerButton),
          storiesAmountLabel(other.storiesAmountLabel),
          maxShowingStoriesAmount(other.maxShowingStoriesAmount) {}

    void Inject(platform::DiContainer& container) override;
    // Where the "too many stories" notice goes (the HUD's banner).
    using Notifier = std::function<void(const std::string& icon, const std::string& text, bool showAlert)>;
    // Replaces the earlier notifier. Until this is called notifier_ is empty, and invoking an
    // empty std::function throws, so test it before a call.
    void SetNotifier(Notifier notifier) { notifier_ = std::move(notifier); }

    // Rebuilds the faces, after sliding the tab out when it is in.
    void Refresh();
    platform::tween::SequencePtr SlideInTab();
    platform::tween::SequencePtr SlideOutTab();
    [[nodiscard]] int PlayableStoriesAmount() const { return playableStoriesAmount_; }
    [[nodiscard]] bool StoriesTabIsIn() const { return storiesTabIsIn_; }
    // Returns the live list, not a copy. A reference kept by the caller follows later changes, and
    // iterators into it may become invalid when the faces are rebuilt.
    [[nodiscard]] const std::vector<platform::Ref<StoryElementWidget>>& Elements() const { return elements_; }

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;

  private:
    void Rebuild();
    void Despawn();
    void Spawn();
    void OnTabButtonClicked();
    // Takes the same argument as StoryElementWidget::onClicked. The story can be null, since a
    // face raises whatever it holds, even before its first Refresh.
    void OnElementClicked(const std::shared_ptr<rules::StoryController>& story);
    // Holding a sequence is not enough: slideSequence_ may still point to one that has ended, so
    // its activity is asked for too. The null test comes first and covers the time before the
    // first slide.
    [[nodiscard]] bool IsSliding() const { return slideSequence_ && slideSequence_->IsActive(); }
    [[nodiscard]] platform::tween::SequencePtr NewSequence() const;
    [[nodiscard]] float TabWidth() const;

    platform::ContainerHandle container_;
    std::shared_ptr<rules::IStorySystem> storySystem_;
    std::shared_ptr<rules::IEmployeesSystem> employeesSystem_;
    std::shared_ptr<rules::IGameplayEventsListener> gameplayEventsListener_;
    std::shared_ptr<const platform::Localization> localization_;
    Notifier notifier_;
    // Sole owner of the pool, so two widgets cannot share one.
    std::unique_ptr<core::pools::InternalPool<StoryElementWidget>> pool_;
    std::vector<platform::Ref<StoryElementWidget>> elements_;
    std::vector<platform::SubscriptionSlot> elementClicks_;
    platform::SubscriptionSlot tabButtonClick_;
    platform::tween::SequencePtr slideSequence_;
    // Starts false, so both a new widget and a copy report the tab as out.
    bool storiesTabIsIn_ = false;
    int playableStoriesAmount_ = 0;
    platform::InjectedService<platform::tween::TweenManager> tweens_;
};

}  // namespace salon::ui::hud
