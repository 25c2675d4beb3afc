#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/camera/SceneCamera.h"
#include "platform/engine/InjectedService.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/ParticleEffect.h"
#include "platform/ui/RectTransform.h"
#include "salon/game/root/IResourcesEffectsService.h"

namespace core::audio {
class ISoundService;
}
namespace platform::tween {
class TweenManager;
}
namespace salon::rules {
class ICurrencyService;
}

namespace salon::game::economy {

// Money and gems fly as particle trails from where they were won to the header's counters. Money is
// credited when its trail arrives; without a money trail (headless runs) it is credited at once. Gems are
// only shown: the header's gem counter is refreshed from the balance when the trail arrives. At most one
// money and one gems flight run at a time; a new money flight completes the running one first.
// Scene fields: "uiCanvas", "worldCamera", "moneyExplosion", "moneyTrail", "moneyTarget", "gemsExplosion",
// "gemsTrail", "gemsTarget".
class ResourcesEffectsService : public platform::Cloneable<ResourcesEffectsService>,
                                public root::IResourcesEffectsService {
  public:
    static constexpr std::string_view kTypeName = "ResourcesEffectsService";
    static constexpr const char* kSequenceId = "UI";
    static constexpr const char* kCountSound = "ui_count_resource";
    static constexpr const char* kWinSound = "ui_win_resource";
    static constexpr float kFlightSeconds = 1.0f;

    platform::Ref<platform::ui::RectTransform> uiCanvas;
    platform::Ref<platform::SceneCamera> worldCamera;
    platform::Ref<platform::ui::ParticleEffect> moneyExplosion;
    platform::Ref<platform::ui::ParticleEffect> moneyTrail;
    platform::Ref<platform::ui::ParticleEffect> moneyTarget;
    platform::Ref<platform::ui::ParticleEffect> gemsExplosion;
    platform::Ref<platform::ui::ParticleEffect> gemsTrail;
    platform::Ref<platform::ui::ParticleEffect> gemsTarget;

    template <class V>
    void Describe(V& v) {
        v("uiCanvas", uiCanvas);
        v("worldCamera", worldCamera);
        v("moneyExplosion", moneyExplosion);
        v("moneyTrail", moneyTrail);
        v("moneyTarget", moneyTarget);
        v("gemsExplosion", gemsExplosion);
        v("gemsTrail", gemsTrail);
        v("gemsTarget", gemsTarget);
    }

    ResourcesEffectsService() = default;
    // Settings only: a copy has no flights and no services.
    ResourcesEffectsService(const ResourcesEffectsService& other);

    void Inject(platform::DiContainer& container) override;
    // The header's gem counter refresh; by default the game screens' once they are bound.
    void SetRefreshHeaderGems(std::function<void()> refresh) { refreshHeaderGems_ = std::move(refresh); }

    void Initialize() override;
    // Stops both flights. The money of a flight still under way is credited first, so none is lost.
    void Dispose() override;
    void AddMoneyAnimated(double amount, platform::Vector3 worldOrigin, const std::string& itemType,
                          rules::eCurrencyConcept currencyConcept, Callback callback) override;
    void AddMoneyAnimated(double amount, platform::Vector2 canvasOrigin, const std::string& itemType,
                          rules::eCurrencyConcept currencyConcept, Callback callback) override;
    void RefreshGemsAnimated(platform::Vector3 worldOrigin) override;
    void RefreshGemsAnimated(platform::Vector2 canvasOrigin) override;
    void ShowMoneyExplosion() override;
    void ShowGemsExplosion() override;

    // A point on the canvas relative to its centre.
    [[nodiscard]] platform::Vector2 WorldToCanvasPoint(platform::Vector3 worldPoint) const;

  protected:
    // A flight still under way when the scene goes is credited too.
    void OnDestroy() override { Dispose(); }

  private:
    struct PendingMoney {
        double amount = 0;
        std::string itemType;
        rules::eCurrencyConcept currencyConcept{};
    };

    [[nodiscard]] platform::tween::SequencePtr NewSequence() const;
    // The tweens of this component's world (none outside a scene).
    [[nodiscard]] platform::tween::TweenManager* Tweens() const;
    void Credit(const PendingMoney& money);
    void PlaySound(const char* sound) const;
    void RefreshHeaderGems() const;

    std::shared_ptr<rules::ICurrencyService> currencyService_;
    std::shared_ptr<core::audio::ISoundService> soundService_;
    std::function<void()> refreshHeaderGems_;
    platform::Vector2 canvasSize_{};
    platform::Vector2 uiOffset_{};
    platform::tween::SequencePtr currentMoneySequence_;
    platform::tween::SequencePtr currentGemsSequence_;
    // The running money flight's amount until it is credited.
    std::optional<PendingMoney> moneyInFlight_;
    platform::InjectedService<platform::tween::TweenManager> tweens_;
};

}  // namespace salon::game::economy
