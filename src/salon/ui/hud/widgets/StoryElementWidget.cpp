/*
 * Turns a button into an employee's face that passes on the story it was last given when tapped.
 * InitializeInternal hides it and hooks the click, Refresh supplies the story, count, picture and
 * object name, and the bounces animate its canvas group. Both bounces keep their sequence in
 * currentTween_, which disposal ends.
 */
#include "salon/ui/hud/widgets/StoryElementWidget.h"

#include "core/assets/IAssetProvider.h"
#include "core/text/StringExtensions.h"
#include "core/ui/UIAnimations.h"
#include "platform/di/DiContainer.h"
#include "platform/objects/GameObject.h"
#include "salon/rules/stories/StoryController.h"
#include "salon/ui/framework/ShowSprite.h"

namespace salon::ui::hud {

namespace {
constexpr float kStoryBounciness = 1.7f;
constexpr float kStoryBounceInDuration = 0.1f;
}  // namespace

void StoryElementWidget::Inject(platform::DiContainer& container) {
    ButtonBase::Inject(container);
    assetProvider_ = container.TryResolve<core::assets::IAssetProvider>();
}

// Cuts at the first underscore only: "STAFF_Hair_Ann" gives "icon_head_hair_ann". An empty id, or
// one whose sole underscore is its last character, gives the bare prefix.
std::string StoryElementWidget::FaceSpriteOf(const std::string& employeeId) {
    const auto cut = employeeId.find('_');
    const std::string name = cut == std::string::npos ? employeeId : employeeId.substr(cut + 1);
    return EMPLOYEE_ICON_PREFIX + core::StringExtensions::ToLower(name);
}

void StoryElementWidget::InitializeInternal() {
    if (auto* group = canvasGroup.Get()) {
        group->alpha = 0;
        group->interactable = false;
        group->blocksRaycasts = false;
    }
    // Reads story_ at the moment of the tap, so one subscription serves each later Refresh.
    click_ = onClick.AddListener([this] { onClicked.Invoke(story_); });
}

void StoryElementWidget::DisposeInternal() {
    click_.Unsubscribe();
    DisposeCurrentTween();
}

void StoryElementWidget::Refresh(std::shared_ptr<rules::StoryController> story, int playableStoriesAmount) {
    story_ = std::move(story);
    playableStoriesAmount_ = playableStoriesAmount;
    if (auto* label = storiesAmountLabel.Get()) label->text = std::to_string(playableStoriesAmount);
    // Without a story the employee is empty, and the object name is then just NAME.
    const std::string employee = story_ ? story_->StaticModel().employee : std::string();
    framework::ShowSprite(assetProvider_.get(), faceImage.Get(), FaceSpriteOf(employee));
    if (const auto object = gameObject()) object->SetName(std::string(NAME) + employee);
}

platform::tween::SequencePtr StoryElementWidget::BounceIn() {
    currentTween_ =
        core::ui::UIAnimations::BouncyScaleInAlpha(canvasGroup, kStoryBounciness, kStoryBounceInDuration);
    return currentTween_;
}

platform::tween::SequencePtr StoryElementWidget::BounceOut() {
    currentTween_ = core::ui::UIAnimations::BouncyScaleOutAlpha(canvasGroup, kStoryBounciness, 0.0f);
    return currentTween_;
}

void StoryElementWidget::DisposeCurrentTween() {
    // A sequence nested in another is only let go, not killed, because it runs as part of its
    // parent.
    if (currentTween_ && currentTween_->IsActive() && !currentTween_->isNested()) currentTween_->Kill();
    currentTween_.reset();
}

std::string StoryElementWidget::StoryID() const { return story_ ? story_->Model()->id() : std::string(); }

}  // namespace salon::ui::hud
