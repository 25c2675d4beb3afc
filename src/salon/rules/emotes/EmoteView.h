/*
 * Joins authored icon objects with run-time services to make one reusable bubble. The public
 * references are authored and listed in Describe, while the services, listener, offset and bubble
 * state are filled in at run time and stay out of it. Initialize comes before the first show call,
 * since it supplies the listener and the person to follow.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/assets/IAssetProvider.h"
#include "core/audio/ISoundService.h"
#include "platform/engine/InjectedService.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/rendering/SpriteRenderer.h"
#include "salon/rules/emotes/IEmoteView.h"
#include "salon/rules/utilities/FloatingBubble.h"

namespace salon::rules {

// A speech bubble: an emotion icon, or a style icon with its category badge and, for an employee's answer,
// a tick or a cross. It grows, stays and shrinks over 2.3 s following its person, then tells its listener.
class EmoteView : public platform::Cloneable<EmoteView>, public IEmoteView {
  public:
    // The lower-cased emote name follows it.
    static constexpr std::string_view ICON_PREFIX = "icon_emote_";
    // {0} is replaced with StyleEmoteSetup::tierIconName.
    static constexpr std::string_view TIER_ICON_FORMAT = "icon_{0}_circle";
    static constexpr std::string_view ANGRY_SOUND = "angry_client";
    static constexpr std::string_view HAPPY_SOUND = "happy_client";
    static constexpr std::string_view SAD_SOUND = "cry";
    // Must stay below SHOW_DURATION, from which it is subtracted to get the stay: 2.0 - 0.5 leaves
    // 1.5 s.
    static constexpr float RESPONDING_DELAY = 0.5f;
    // Covers the delay and the stay together; growing and shrinking come on top.
    static constexpr float SHOW_DURATION = 2.0f;
    static constexpr float GROW_DURATION = 0.1f;
    static constexpr float SHRINK_DURATION = 0.2f;

    EmoteView() = default;
    // Authored fields only: the copy follows nothing and animates nothing.
    EmoteView(const EmoteView& other);

    platform::Ref<platform::rendering::SpriteRenderer> emoteIcon;
    platform::Ref<platform::rendering::SpriteRenderer> styleIcon;
    platform::Ref<platform::rendering::SpriteRenderer> tierIcon;
    // Both marks are off for an emotion or a client's request, and a show call never leaves both
    // on.
    platform::Ref<platform::GameObject> notAvailableIcon;
    platform::Ref<platform::GameObject> availableIcon;

    [[nodiscard]] platform::Vector3 Position() const override;
    void SetPosition(platform::Vector3 position) override;
    void Initialize(std::weak_ptr<IEmoteViewListener> listener,
                    platform::Ref<platform::GameObject> refTransform) override;
    void Show(eEmoteType type) override;
    void ShowStyle(const StyleEmoteSetup& styleEmote) override;
    void Dispose() override;
    void Inject(platform::DiContainer& container) override;

    // Zero until Initialize sets it.
    [[nodiscard]] platform::Vector3 Offset() const { return offset_; }
    [[nodiscard]] bool IsAnimating() const { return bubble_.IsAnimating(); }

    static constexpr std::string_view kTypeName = "EmoteView";
    template <class V>
    void Describe(V& v) {
        v("emoteIcon", emoteIcon);
        v("styleIcon", styleIcon);
        v("tierIcon", tierIcon);
        v("notAvailableIcon", notAvailableIcon);
        v("availableIcon", availableIcon);
    }

  private:
    void DoAnimation(float delay);
    // Leaves a dead renderer alone; a name without a sprite blanks the renderer and logs a
    // warning.
    void SetSprite(const platform::Ref<platform::rendering::SpriteRenderer>& renderer,
                   const std::string& name);

    std::shared_ptr<core::assets::IAssetProvider> assetProvider_;
    std::shared_ptr<core::audio::ISoundService> soundService_;
    // Weak, so a bubble does not keep its listener alive; one that is gone by the end is simply
    // not told.
    std::weak_ptr<IEmoteViewListener> listener_;
    platform::Vector3 offset_{};
    FloatingBubble bubble_;
    platform::InjectedService<platform::tween::TweenManager> tweens_;
};

}  // namespace salon::rules
