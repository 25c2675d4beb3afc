/*
 * Fades a coloured panel in and out by building tween sequences and hanging the caller's callback
 * on their end. Both colours share one show routine, which resets the panel before each fade.
 */
#include "salon/ui/framework/CoverService.h"

#include "core/ui/UIAnimations.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"

namespace salon::ui::framework {

namespace {

// Does nothing when the reference is dead or the group has no game object.
void SetActive(const platform::Ref<platform::ui::CanvasGroup>& group, bool active) {
    const auto live = group.Get();
    if (const auto object = live ? live->gameObject() : nullptr) object->SetActive(active);
}

}  // namespace

CoverService::CoverService(platform::Ref<platform::ui::CanvasGroup> cover,
                           platform::Ref<platform::ui::Image> coverImage)
    : cover_(std::move(cover)), coverImage_(std::move(coverImage)) {
    const auto group = cover_.Get();
    if (!group) {
        platform::Log::Error("#UI# CoverService has no cover panel; covers show nothing");
        return;
    }
    group->alpha = 0;
    SetActive(cover_, false);
}

void CoverService::ShowBlackCover(float duration, std::function<void()> onFinished) {
    ShowCover(kBlackColor, duration, std::move(onFinished));
}

void CoverService::ShowWhiteCover(float duration, std::function<void()> onFinished) {
    ShowCover(kWhiteColor, duration, std::move(onFinished));
}

void CoverService::ShowCover(const platform::Color& color, float duration, std::function<void()> onFinished) {
    if (const auto image = coverImage_.Get()) image->color = color;
    // The constructor left the panel inactive, so it is switched on before its fade is built.
    SetActive(cover_, true);
    if (const auto group = cover_.Get()) group->alpha = 0;
    auto sequence = core::ui::UIAnimations::FadeIn(cover_, duration);
    // Appended after the fade, so it runs once that ends. An empty function is left out because
    // invoking one throws.
    if (onFinished) sequence->AppendCallback(std::move(onFinished));
}

// Sets no colour, so the cover fades out in the one it was last shown in.
void CoverService::HideCover(float duration, std::function<void()> onFinished) {
    auto sequence = core::ui::UIAnimations::FadeOut(cover_, duration);
    if (onFinished) sequence->AppendCallback(std::move(onFinished));
}

}  // namespace salon::ui::framework
