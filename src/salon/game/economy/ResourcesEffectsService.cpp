/*
 * Flies money and gems trails across the canvas and ties the visible result to their landing. An
 * animated call builds one tween sequence: launch the trail, move it to its target, credit the
 * money or refresh the gems header, play the target effect, hide the trail, then play a sound.
 * Initialize must have read the canvas size before world points are converted. Money waits in
 * moneyInFlight_ until Credit takes it, and Dispose credits what is still waiting. If no sequence
 * can be made, the result is applied at once.
 */
#include "salon/game/economy/ResourcesEffectsService.h"

#include "core/audio/ISoundService.h"
#include "platform/di/DiContainer.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "salon/game/root/IGameScreens.h"
#include "salon/rules/currency/ICurrencyService.h"

namespace salon::game::economy {

namespace {

// The effect is a component, so its owning game object is what gets switched; if either is gone,
// nothing happens.
void SetTrailActive(const platform::Ref<platform::ui::ParticleEffect>& trail, bool active) {
    if (const auto effect = trail.Lock())
        if (const auto object = effect->gameObject().Lock()) object->SetActive(active);
}

void PlayEffect(const platform::Ref<platform::ui::ParticleEffect>& effect) {
    if (const auto live = effect.Lock()) live->Play();
}

// Places the trail at the canvas point (its position under the canvas), shows it and plays it.
void LaunchTrail(const platform::Ref<platform::ui::ParticleEffect>& trail, platform::Vector2 canvasPoint) {
    const auto effect = trail.Lock();
    if (!effect) return;
    if (const auto object = effect->gameObject().Lock()) {
        object->transform().SetLocalPosition({canvasPoint.x, canvasPoint.y, 0});
        // Initialize and each landing leave the trail inactive, so it has to be switched on again
        // before it plays.
        object->SetActive(true);
    }
    effect->Play();
}

// The trail's move to its target's position; without either, the same time passes with nothing moving.
void AppendFlight(platform::tween::Sequence& sequence,
                  const platform::Ref<platform::ui::ParticleEffect>& trail,
                  const platform::Ref<platform::ui::ParticleEffect>& target,
                  platform::tween::TweenManager* tweens) {
    const auto trailEffect = trail.Lock();
    const auto targetEffect = target.Lock();
    if (tweens && trailEffect && targetEffect) {
        const auto trailObject = trailEffect->gameObject().Lock();
        const auto targetObject = targetEffect->gameObject().Lock();
        if (trailObject && targetObject) {
            // The target's position is read while the sequence is being built, so a target that
            // moves later is not followed.
            sequence.Append(platform::tween::TweenPosition(*tweens, *trailObject,
                                                           targetObject->transform().position(),
                                                           ResourcesEffectsService::kFlightSeconds));
            return;
        }
    }
    sequence.AppendInterval(ResourcesEffectsService::kFlightSeconds);
}

}  // namespace

// Copies the scene references only. Services, canvas size, pending money and sequences start
// afresh, so a clone needs its own Inject and Initialize and cannot credit the original's money a
// second time.
ResourcesEffectsService::ResourcesEffectsService(const ResourcesEffectsService& other)
    : Cloneable(other),
      uiCanvas(other.uiCanvas),
      worldCamera(other.worldCamera),
      moneyExplosion(other.moneyExplosion),
      moneyTrail(other.moneyTrail),
      moneyTarget(other.moneyTarget),
      gemsExplosion(other.gemsExplosion),
      gemsTrail(other.gemsTrail),
      gemsTarget(other.gemsTarget) {}

void ResourcesEffectsService::Inject(platform::DiContainer& container) {
    currencyService_ = container.TryResolve<rules::ICurrencyService>();
    soundService_ = container.TryResolve<core::audio::ISoundService>();
    tweens_.Inject(container);
    // The screens are bound by the interface's installer: looked up when the gems land.
    if (!refreshHeaderGems_) {
        // A refresh hook that is already set is kept. This one asks the handle on each call, so
        // once the container is gone the refresh is skipped.
        refreshHeaderGems_ = [handle = container.handle()] {
            const auto owner = handle.Get();
            if (const auto screens = owner ? owner->TryResolve<IGameScreens>() : nullptr)
                screens->RefreshHeaderGems();
        };
    }
}

void ResourcesEffectsService::Initialize() {
    if (const auto canvas = uiCanvas.Lock()) canvasSize_ = canvas->size();
    uiOffset_ = {canvasSize_.x * 0.5f, canvasSize_.y * 0.5f};
    SetTrailActive(moneyTrail, false);
    SetTrailActive(gemsTrail, false);
}

void ResourcesEffectsService::Dispose() {
    // Pending money is credited before the sequences are killed, because a killed flight no longer
    // reaches its own crediting step.
    if (moneyInFlight_) {
        const PendingMoney money = *moneyInFlight_;
        Credit(money);
    }
    if (currentMoneySequence_) currentMoneySequence_->Kill();
    if (currentGemsSequence_) currentGemsSequence_->Kill();
    currentMoneySequence_.reset();
    currentGemsSequence_.reset();
}

// Canvas points are measured from the centre, hence the half-size offset. On a 1000 by 600 canvas,
// viewport (0.75, 0.5) gives 750 - 500 = 250 and 300 - 300 = 0. Without a camera the result is a
// default point.
platform::Vector2 ResourcesEffectsService::WorldToCanvasPoint(platform::Vector3 worldPoint) const {
    const auto camera = worldCamera.Lock();
    if (!camera) return {};
    const platform::Vector3 viewport = camera->View().WorldToViewportPoint(worldPoint);
    return {viewport.x * canvasSize_.x - uiOffset_.x, viewport.y * canvasSize_.y - uiOffset_.y};
}

void ResourcesEffectsService::AddMoneyAnimated(double amount, platform::Vector3 worldOrigin,
                                               const std::string& itemType,
                                               rules::eCurrencyConcept currencyConcept, Callback callback) {
    AddMoneyAnimated(amount, WorldToCanvasPoint(worldOrigin), itemType, currencyConcept, std::move(callback));
}

void ResourcesEffectsService::AddMoneyAnimated(double amount, platform::Vector2 canvasOrigin,
                                               const std::string& itemType,
                                               rules::eCurrencyConcept currencyConcept, Callback callback) {
    const PendingMoney money{amount, itemType, currencyConcept};
    auto sequence = moneyTrail ? NewSequence() : nullptr;
    if (!sequence) {
        // On this path the callback runs before the method returns, so callers must cope with both
        // an immediate and a delayed call.
        Credit(money);
        if (callback) callback();
        return;
    }
    // The running flight lands now: credited, hidden, its sound and callback run.
    if (currentMoneySequence_ && currentMoneySequence_->IsActive()) currentMoneySequence_->Complete();

    // Must stay after the Complete above, since the old flight's landing step credits whatever
    // this field holds. With 50 in flight and 20 arriving, 50 is credited first and only then is
    // 20 stored.
    moneyInFlight_ = money;
    sequence->AppendCallback([this, canvasOrigin] { LaunchTrail(moneyTrail, canvasOrigin); });
    AppendFlight(*sequence, moneyTrail, moneyTarget, Tweens());
    sequence->AppendCallback([this] {
        // An empty field means the money has already been credited, so a second payment is
        // avoided.
        if (!moneyInFlight_) return;
        const PendingMoney landed = *moneyInFlight_;
        Credit(landed);
    });
    sequence->AppendCallback([this] {
        PlayEffect(moneyTarget);
        SetTrailActive(moneyTrail, false);
    });
    sequence->OnComplete([this, callback = std::move(callback)] {
        PlaySound(kCountSound);
        if (callback) callback();
    });
    currentMoneySequence_ = sequence;
    sequence->Play();
}

void ResourcesEffectsService::RefreshGemsAnimated(platform::Vector3 worldOrigin) {
    RefreshGemsAnimated(WorldToCanvasPoint(worldOrigin));
}

void ResourcesEffectsService::RefreshGemsAnimated(platform::Vector2 canvasOrigin) {
    auto sequence = gemsTrail ? NewSequence() : nullptr;
    if (!sequence) {
        RefreshHeaderGems();
        return;
    }
    // The old flight carries no amount, so it can be dropped instead of completed; the new one
    // reuses the trail and refreshes the header when it lands.
    if (currentGemsSequence_) currentGemsSequence_->Kill();
    sequence->AppendCallback([this, canvasOrigin] {
        ShowGemsExplosion();
        LaunchTrail(gemsTrail, canvasOrigin);
    });
    AppendFlight(*sequence, gemsTrail, gemsTarget, Tweens());
    sequence->AppendCallback([this] {
        RefreshHeaderGems();
        PlayEffect(gemsTarget);
        SetTrailActive(gemsTrail, false);
    });
    sequence->OnComplete([this] { PlaySound(kCountSound); });
    currentGemsSequence_ = sequence;
    sequence->Play();
}

void ResourcesEffectsService::ShowMoneyExplosion() {
    PlaySound(kWinSound);
    PlayEffect(moneyExplosion);
}

void ResourcesEffectsService::ShowGemsExplosion() {
    PlaySound(kWinSound);
    PlayEffect(gemsExplosion);
}

platform::tween::TweenManager* ResourcesEffectsService::Tweens() const { return tweens_.Get(*this); }

// A null result tells the callers to skip the animation and apply the outcome directly. The
// component must already be owned by a shared_ptr, as shared_from_this requires.
platform::tween::SequencePtr ResourcesEffectsService::NewSequence() const {
    auto* tweens = Tweens();
    if (!tweens) return nullptr;
    auto sequence = tweens->CreateSequence();
    sequence->SetId(kSequenceId);
    // The steps call back into this component: the flight ends with it.
    sequence->SetTarget(this, std::weak_ptr<const platform::Object>(shared_from_this()));
    return sequence;
}

// Clears the pending field before calling out, so code reached from AddMoney finds nothing left to
// credit. The argument must therefore not refer into moneyInFlight_, which is why callers pass a
// copy.
void ResourcesEffectsService::Credit(const PendingMoney& money) {
    moneyInFlight_.reset();
    if (currencyService_) currencyService_->AddMoney(money.amount, money.itemType, money.currencyConcept);
}

void ResourcesEffectsService::PlaySound(const char* sound) const {
    if (soundService_) soundService_->PlaySound(sound);
}

void ResourcesEffectsService::RefreshHeaderGems() const {
    if (refreshHeaderGems_) refreshHeaderGems_();
}

}  // namespace salon::game::economy
