/*
 * Groups the playable stories by employee and shows one pooled element for each group in a tab
 * that opens and closes. Refresh rebuilds the elements, first closing the tab if it is open; Spawn
 * filters, groups and limits the stories, and Despawn returns the elements to the pool. The tab
 * button runs SlideInTab or SlideOutTab, which animate those elements and tell the gameplay
 * listener at the end. Both depend on playableStoriesAmount_, set by Spawn, and on
 * storiesTabIsIn_.
 */
#include "salon/ui/hud/widgets/StoriesDisplayerWidget.h"

#include <algorithm>

#include "core/ui/UIAnimations.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/tween/TweenManager.h"
#include "salon/rules/employees/Primary/IEmployeesSystem.h"
#include "salon/rules/events/IGameplayEventsListener.h"
#include "salon/rules/people/VeskoPeopleStaticModel.h"
#include "salon/rules/stories/IStorySystem.h"
#include "salon/rules/stories/StoryController.h"

namespace salon::ui::hud {

using core::ui::UIAnimations;

namespace {
constexpr const char* kSheet = "UI";
constexpr float kStoriesBounciness = 1.7f;

// Alpha alone would leave an invisible group catching taps, so the input flags change with it.
void SetVisible(platform::ui::CanvasGroup* group, bool visible) {
    if (!group) return;
    group->alpha = visible ? 1.0f : 0.0f;
    group->interactable = visible;
    group->blocksRaycasts = visible;
}
}  // namespace

void StoriesDisplayerWidget::Inject(platform::DiContainer& container) {
    tweens_.Inject(container);
    container_ = container.handle();
    storySystem_ = container.TryResolve<rules::IStorySystem>();
    employeesSystem_ = container.TryResolve<rules::IEmployeesSystem>();
    gameplayEventsListener_ = container.TryResolve<rules::IGameplayEventsListener>();
    localization_ = container.TryResolve<platform::Localization>();
}

void StoriesDisplayerWidget::InitializeInternal() {
    if (auto* button = storiesDisplayerButton.Get()) button->Initialize();
    const auto containerObject =
        storyElementsContainer ? storyElementsContainer->gameObject() : platform::Ref<platform::GameObject>();
    // The pool gets the same limit that Spawn cuts its entries to, so one Spawn asks for no more
    // elements than that. The pool must exist before the first Refresh, or no elements appear.
    pool_ = std::make_unique<core::pools::InternalPool<StoryElementWidget>>(
        storyElementWidgetBlueprint, containerObject, maxShowingStoriesAmount, container_);
    storiesTabIsIn_ = false;
}

void StoriesDisplayerWidget::DisposeInternal() {
    // Must come before pool_.reset(), since it hands the elements back to the pool.
    Despawn();
    if (auto* button = storiesDisplayerButton.Get()) button->Dispose();
    pool_.reset();
}

void StoriesDisplayerWidget::SubscribeToEventsInternal() {
    if (auto* button = storiesDisplayerButton.Get())
        tabButtonClick_ = button->onClick.AddListener([this] { OnTabButtonClicked(); });
}

void StoriesDisplayerWidget::UnSubscribeToEventsInternal() { tabButtonClick_.Unsubscribe(); }

platform::tween::SequencePtr StoriesDisplayerWidget::NewSequence() const {
    auto* tweens = tweens_.Get(*this);
    return tweens ? tweens->CreateSequence() : nullptr;
}

float StoriesDisplayerWidget::TabWidth() const {
    const auto object =
        storiesTabGroup ? storiesTabGroup->gameObject() : platform::Ref<platform::GameObject>();
    const auto rect = object ? object->GetComponent<platform::ui::RectTransform>()
                             : platform::Ref<platform::ui::RectTransform>();
    // This is the tab's current width, so a resize starts from wherever the tab stands. A missing
    // group or rect counts as 0.
    return rect ? rect->sizeDelta.x : 0.0f;
}

void StoriesDisplayerWidget::Refresh() {
    if (storiesTabIsIn_) {
        // The rebuild waits for the end of the slide, because the sequence still animates the
        // elements that Despawn would take away. If the slide is refused, the rebuild happens at
        // once. Either way, Rebuild does not open the tab again.
        if (auto out = SlideOutTab()) {
            out->AppendCallback([self = platform::RefTo<StoriesDisplayerWidget>(*this)] {
                if (auto* widget = self.Get()) widget->Rebuild();
            });
            return;
        }
    }
    Rebuild();
}

void StoriesDisplayerWidget::Rebuild() {
    Despawn();
    Spawn();
}

void StoriesDisplayerWidget::Despawn() {
    // The click subscriptions are given up before the elements return to the pool, where the next
    // Spawn may pick them up again. elements_ is cleared last because the loop still reads it.
    elementClicks_.clear();
    for (const auto& element : elements_) {
        if (auto* widget = element.Get()) widget->Dispose();
        if (pool_) pool_->Despawn(element);
    }
    if (pool_) pool_->Dispose();
    elements_.clear();
}

void StoriesDisplayerWidget::Spawn() {
    const auto playable = storySystem_ ? storySystem_->FindAll([](const rules::StoryController& story) {
        return story.CanBePlayed() && !story.IsPlayed();
    })
                                       : rules::IStorySystem::StoryList{};
    playableStoriesAmount_ = static_cast<int>(playable.size());
    // With nothing to play the whole widget is hidden and no elements are made. SlideInTab checks
    // the same count and refuses too.
    if (playableStoriesAmount_ == 0) {
        SetVisible(canvasGroup.Get(), false);
        return;
    }
    SetVisible(canvasGroup.Get(), true);
    // Counts all playable stories, including those whose entry is cut by the limit below.
    if (auto* label = storiesAmountLabel.Get()) label->text = std::to_string(playableStoriesAmount_);

    // One face in the tab: the story a tap on it plays, and how many stories that employee has.
    struct Entry {
        std::shared_ptr<rules::StoryController> first;
        int count = 0;
    };
    std::vector<Entry> entries;
    // The stories of one employee id, the one that needs the least first.
    const auto addEntryOf = [&](const std::string& employeeId) {
        std::vector<std::shared_ptr<rules::StoryController>> own;
        for (const auto& story : playable)
            if (story && story->StaticModel().employee == employeeId) own.push_back(story);
        if (own.empty()) return;
        // A stable sort keeps the story system's order among equal needs. For needs of 30, 10 and
        // 10 the entry holds the first story with 10 and a count of 3.
        std::stable_sort(own.begin(), own.end(), [](const auto& a, const auto& b) {
            return a->StaticModel().resourceNeeded < b->StaticModel().resourceNeeded;
        });
        entries.push_back({own.front(), static_cast<int>(own.size())});
    };
    // The main chapters belong to no employee: they come first, else they would count without a face.
    addEntryOf(std::string());
    if (employeesSystem_) {
        // An employee with an empty id is skipped, as it would match the main chapters and add
        // them a second time.
        for (const auto& employee : employeesSystem_->Employees())
            if (employee && !employee->id.empty()) addEntryOf(employee->id);
    }
    // With a limit of 4 and 6 entries, one notice is sent and the last 2 entries are dropped. The
    // main chapters stand first, so they stay while the limit is at least 1.
    if (static_cast<int>(entries.size()) > maxShowingStoriesAmount) {
        if (notifier_)
            notifier_(MAX_REACHED_ICON_NAME,
                      localization_ ? localization_->Get(MAX_REACHED_TEXT_KEY, kSheet) : MAX_REACHED_TEXT_KEY,
                      true);
        // A negative limit is raised to 0, since the cast would turn it into a huge size.
        entries.resize(static_cast<std::size_t>(std::max(maxShowingStoriesAmount, 0)));
    }
    for (const Entry& entry : entries) {
        const auto element = pool_ ? pool_->Spawn() : platform::Ref<StoryElementWidget>();
        auto* widget = element.Get();
        if (!widget) continue;
        widget->Initialize();
        elementClicks_.emplace_back(widget->onClicked.AddListener(
            [this](const std::shared_ptr<rules::StoryController>& story) { OnElementClicked(story); }));
        widget->Refresh(entry.first, entry.count);
        elements_.push_back(element);
    }
}

void StoriesDisplayerWidget::OnElementClicked(const std::shared_ptr<rules::StoryController>& story) {
    if (story) story->Play();
}

void StoriesDisplayerWidget::OnTabButtonClicked() {
    // The flag flips when a slide starts, not when it ends. A tap during a slide changes nothing,
    // because both methods refuse while one is running.
    if (storiesTabIsIn_)
        SlideOutTab();
    else
        SlideInTab();
}

platform::tween::SequencePtr StoriesDisplayerWidget::SlideInTab() {
    // Every reason to refuse, a missing tween manager included, is checked before storiesTabIsIn_
    // changes, so null means that the state is untouched.
    if (playableStoriesAmount_ <= 0 || storiesTabIsIn_ || IsSliding()) return nullptr;
    auto sequence = NewSequence();
    if (!sequence) return nullptr;
    storiesTabIsIn_ = true;
    const float containerWidth = storyElementsContainer ? storyElementsContainer->rect().width : 0.0f;
    // The tab widens first, then the elements bounce in one after another in list order.
    sequence->Append(
        UIAnimations::ResizeHorizontal(storiesTabGroup, TabWidth(), containerWidth, kResizeInDuration));
    for (const auto& element : elements_) {
        auto* widget = element.Get();
        if (!widget) continue;
        widget->DisposeCurrentTween();
        sequence->Append(widget->BounceIn());
    }
    // Captures the listener and not this, so the report does not need the widget to be alive.
    sequence->AppendCallback([listener = gameplayEventsListener_] {
        if (listener) listener->OnStoryWidgetSlideIn();
    });
    slideSequence_ = sequence;
    return sequence;
}

platform::tween::SequencePtr StoriesDisplayerWidget::SlideOutTab() {
    if (playableStoriesAmount_ <= 0 || !storiesTabIsIn_ || IsSliding()) return nullptr;
    auto sequence = NewSequence();
    if (!sequence) return nullptr;
    storiesTabIsIn_ = false;
    // Runs the opening backwards: the last element leaves first, and the tab shrinks to 0 only
    // after all of them have bounced out.
    for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
        auto* widget = it->Get();
        if (!widget) continue;
        widget->DisposeCurrentTween();
        sequence->Append(widget->BounceOut());
    }
    sequence->Append(UIAnimations::ResizeHorizontal(storiesTabGroup, TabWidth(), 0.0f, kResizeOutDuration));
    sequence->AppendCallback([listener = gameplayEventsListener_] {
        if (listener) listener->OnStoryWidgetSlideOut();
    });
    slideSequence_ = sequence;
    return sequence;
}

}  // namespace salon::ui::hud
