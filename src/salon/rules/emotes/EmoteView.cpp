/*
 * Shows an emotion or a style bubble over a followed object and reports when its animation is
 * over. Initialize stores the listener and sets up the following; Show or ShowStyle then switches
 * the icon objects, looks sprites up by name and ends in DoAnimation, which restarts the one
 * bubble they share. Without a sound service, tween manager or live renderer, the step that needs
 * it is skipped.
 */
#include "salon/rules/emotes/EmoteView.h"

#include "platform/assets/Sprite.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/tween/TweenManager.h"
#include "platform/values/EnumNames.h"
#include "salon/rules/utilities/StringExtensions.h"

namespace salon::rules {

namespace {

void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (const auto live = object.Get()) live->SetActive(active);
}

template <class C>
platform::Ref<platform::GameObject> ObjectOf(const platform::Ref<C>& component) {
    const auto live = component.Get();
    return live ? live->gameObject() : platform::Ref<platform::GameObject>{};
}

}  // namespace

// The listener and offset are left out too, so a copy needs its own Initialize before it can
// report to anyone; the two services are shared with the source.
EmoteView::EmoteView(const EmoteView& other)
    : Cloneable(other),
      emoteIcon(other.emoteIcon),
      styleIcon(other.styleIcon),
      tierIcon(other.tierIcon),
      notAvailableIcon(other.notAvailableIcon),
      availableIcon(other.availableIcon),
      assetProvider_(other.assetProvider_),
      soundService_(other.soundService_) {}

void EmoteView::Inject(platform::DiContainer& container) {
    assetProvider_ = container.TryResolve<core::assets::IAssetProvider>();
    soundService_ = container.TryResolve<core::audio::ISoundService>();
    tweens_.Inject(container);
}

platform::Vector3 EmoteView::Position() const {
    const auto owner = gameObject();
    return owner ? owner->transform().position() : platform::Vector3{};
}

void EmoteView::SetPosition(platform::Vector3 position) {
    if (const auto owner = gameObject()) owner->transform().SetPosition(position);
}

void EmoteView::Initialize(std::weak_ptr<IEmoteViewListener> listener,
                           platform::Ref<platform::GameObject> refTransform) {
    listener_ = std::move(listener);
    // An object at (2, 0, 0) gets its bubble at (1.25, 1.75, 0). The lambda below captures a copy,
    // so a later change to offset_ would not reach a follow already set up.
    offset_ = {-0.75f, 1.75f, 0};
    bubble_.Follow(
        std::move(refTransform),
        [offset = offset_](platform::Vector3 followed, platform::Vector3) { return followed + offset; });
}

void EmoteView::SetSprite(const platform::Ref<platform::rendering::SpriteRenderer>& renderer,
                          const std::string& name) {
    const auto live = renderer.Get();
    if (!live) return;
    const auto sprite = assetProvider_ ? assetProvider_->ProvideResourceByName<platform::Sprite>(
                                             name, false, core::assets::CleanType::ON_EXIT_SCENE)
                                       : nullptr;
    if (!sprite) platform::Log::Warning("#Emotes# No sprite named '" + name + "'");
    // An unknown name blanks the renderer, so a reused bubble does not keep the icon of its
    // previous showing.
    live->sprite = sprite ? sprite->name() : std::string();
}

void EmoteView::Show(eEmoteType type) {
    SetActive(notAvailableIcon, false);
    SetActive(availableIcon, false);
    SetActive(ObjectOf(styleIcon), false);
    SetActive(ObjectOf(tierIcon), false);
    SetActive(ObjectOf(emoteIcon), true);
    const std::string name(platform::NameOf(JsonEnumNames(type), type, ""));
    // ThumbsUp, for example, becomes "icon_emote_thumbsup".
    SetSprite(emoteIcon, std::string(ICON_PREFIX) + StringExtensions::ToStringLower(name));
    DoAnimation(0);
    // Stays empty, and so silent, for types other than the three below.
    std::string_view sound;
    if (type == eEmoteType::Angry) sound = ANGRY_SOUND;
    if (type == eEmoteType::Happy) sound = HAPPY_SOUND;
    if (type == eEmoteType::Sad) sound = SAD_SOUND;
    if (!sound.empty() && soundService_) soundService_->PlaySound(std::string(sound));
}

void EmoteView::ShowStyle(const StyleEmoteSetup& styleEmote) {
    SetActive(ObjectOf(emoteIcon), false);
    SetActive(ObjectOf(styleIcon), true);
    SetSprite(styleIcon, styleEmote.iconName);
    // A client's request shows neither mark; an answer shows exactly one of the two.
    SetActive(availableIcon, styleEmote.isResponding && styleEmote.validStyle);
    SetActive(notAvailableIcon, styleEmote.isResponding && !styleEmote.validStyle);
    SetActive(ObjectOf(tierIcon), true);
    std::string tier(TIER_ICON_FORMAT);
    // "basic" gives "icon_basic_circle". The format must keep its {0}: without it find returns
    // npos and replace throws.
    tier.replace(tier.find("{0}"), 3, styleEmote.tierIconName);
    SetSprite(tierIcon, tier);
    DoAnimation(styleEmote.isResponding ? RESPONDING_DELAY : 0.0f);
}

void EmoteView::Dispose() { bubble_.Stop(); }

void EmoteView::DoAnimation(float delay) {
    // Ends the earlier run first, even if the checks below then return without starting a new one.
    Dispose();
    const auto owner = gameObject();
    auto* tweens = tweens_.Get(*this);
    if (!owner || !tweens) return;
    // At zero scale the bubble stays unseen through the delay until it grows.
    owner->transform().SetLocalScale({0, 0, 0});
    bubble_.FollowReference(*owner);
    // The delay is taken out of the stay, so both kinds last equally long: 0 + 0.1 + 2.0 + 0.2 or
    // 0.5 + 0.1 + 1.5 + 0.2 seconds.
    const FloatingBubble::Timing timing{delay, GROW_DURATION, platform::tween::Ease::Unset,
                                        SHOW_DURATION - delay, SHRINK_DURATION};
    // The callback runs later, so it looks the view up again through a Ref and does nothing if the
    // view is gone.
    const platform::Ref<EmoteView> self(this);
    bubble_.Play(*tweens, *owner, timing, [self] {
        const auto view = self.Get();
        if (!view) return;
        if (const auto listener = view->listener_.lock()) listener->OnViewHide(*view);
    });
}

}  // namespace salon::rules
