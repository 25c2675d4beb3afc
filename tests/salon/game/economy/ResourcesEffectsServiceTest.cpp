#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/audio/ISoundService.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "salon/game/economy/ResourcesEffectsService.h"
#include "salon/game/root/IGameScreens.h"
#include "salon/rules/currency/ICurrencyService.h"

namespace salon::game::economy {
namespace {

using Lines = std::vector<std::string>;

// Only AddMoney has an effect: it keeps a running sum and adds a line to the list. The list has to
// be set first, as it is used without a check.
struct Wallet : rules::ICurrencyService {
    [[nodiscard]] double MoneyAmount() const override { return money; }
    [[nodiscard]] int GemsAmount() const override { return 0; }
    [[nodiscard]] int ReputationAmount() const override { return 0; }
    [[nodiscard]] bool MaxReputationReached() const override { return false; }
    void Initialize() override {}
    void Dispose() override {}
    void AddMoney(double amount, const std::string& itemType, rules::eCurrencyConcept) override {
        money += amount;
        // The cast keeps the line short, "credit 120 Money" for 120.0. A fraction would be lost
        // from the text but kept in the sum.
        heard->push_back("credit " + std::to_string(static_cast<int>(amount)) + " " + itemType);
    }
    void SpendMoney(double, const std::string&, rules::eCurrencyConcept) override {}
    [[nodiscard]] bool CanAffordMoneyPrice(double) const override { return true; }
    void SpendGems(int) override {}
    [[nodiscard]] bool CanAffordGemsPrice(int) const override { return true; }
    void AddReputation(int, const std::string&, rules::eCurrencyConcept) override {}
    [[nodiscard]] bool CanAffordReputationPrice(int) const override { return true; }
    void Save() override {}
    void Load() override {}
    double money = 0;
    std::shared_ptr<Lines> heard;
};

struct Speaker : core::audio::ISoundService {
    [[nodiscard]] bool IsMuted() const override { return false; }
    void SetIsMuted(bool) override {}
    [[nodiscard]] float Volume() const override { return 1; }
    void SetVolume(float) override {}
    void PlaySound(const std::string& soundName) override { heard->push_back("sound " + soundName); }
    std::shared_ptr<Lines> heard;
};

// Builds the effects component with its services and initializes it. Callbacks made here capture
// the rig itself, so it has to stay where it was built while effects are running.
struct EffectsRig {
    platform::Engine engine;
    std::shared_ptr<Lines> heard = std::make_shared<Lines>();
    std::shared_ptr<Wallet> wallet = std::make_shared<Wallet>();
    std::shared_ptr<Speaker> speaker = std::make_shared<Speaker>();
    platform::DiContainer container;
    platform::Ref<ResourcesEffectsService> effects;

    explicit EffectsRig(bool withParticles) {
        // Wallet and speaker share this one list with the callbacks, which is what makes their
        // relative order visible.
        wallet->heard = heard;
        speaker->heard = heard;
        container.Bind<rules::ICurrencyService>().FromInstance(
            std::static_pointer_cast<rules::ICurrencyService>(wallet));
        container.Bind<core::audio::ISoundService>().FromInstance(
            std::static_pointer_cast<core::audio::ISoundService>(speaker));
        auto canvas = engine.world().CreateGameObject("Canvas");
        // A plain value used to fill in the fields a scene would supply; the component is created
        // from it below. Left untouched, it stands for a scene without particle systems.
        ResourcesEffectsService authored;
        if (withParticles) {
            authored.moneyTrail = Particles("MoneyTrail", canvas);
            authored.moneyTarget = Particles("MoneyTarget", canvas);
            // Moved away from the origin, so that it does not coincide with the starting points
            // used in the tests.
            authored.moneyTarget->gameObject()->transform().SetLocalPosition({300, 500, 0});
            authored.gemsTrail = Particles("GemsTrail", canvas);
        }
        effects = canvas->AddComponent<ResourcesEffectsService>(authored);
        // Injection precedes Initialize and any effect, so the wallet and the sounds are available
        // from the start.
        container.Inject(effects);
        // Set by hand because no game screens are bound in this container.
        effects->SetRefreshHeaderGems([this] { heard->push_back("header gems"); });
        effects->Initialize();
    }
    platform::Ref<platform::ui::ParticleEffect> Particles(const std::string& name,
                                                          const platform::Ref<platform::GameObject>& parent) {
        return engine.world().CreateGameObject(name, parent)->AddComponent<platform::ui::ParticleEffect>();
    }
    // The text is captured by copy, as the callback may run long after the argument is gone.
    ResourcesEffectsService::Callback Note(std::string what) {
        return [this, what] { heard->push_back(what); };
    }
    void Advance(float seconds) {
        // The small tolerance stops rounding in the summed t from adding a step too many: 0.5
        // gives exactly five steps, for t from 0 to about 0.4.
        for (float t = 0; t < seconds - 1e-4f; t += 0.1f) engine.Step(0.1f);
    }
};

TEST(ResourcesEffectsServiceTest, WithoutParticleSystemsMoneyIsCreditedAndGemsShownAtOnce) {
    EffectsRig rig(false);
    rig.effects->AddMoneyAnimated(120.0, platform::Vector2{0, 0}, "Money", rules::eCurrencyConcept::Offline,
                                  rig.Note("callback"));
    rig.effects->RefreshGemsAnimated(platform::Vector2{0, 0});
    // No time is advanced, so all of this happens inside the two calls. The credit precedes the
    // callback, and no sound is played.
    EXPECT_EQ(*rig.heard, (Lines{"credit 120 Money", "callback", "header gems"}));
}

TEST(ResourcesEffectsServiceTest, MoneyLandsAfterItsFlightAndANewFlightCompletesTheRunningOne) {
    EffectsRig rig(true);
    const auto trail = rig.effects->moneyTrail->gameObject();
    EXPECT_FALSE(trail->activeSelf());  // hidden by Initialize

    rig.effects->AddMoneyAnimated(100.0, platform::Vector2{-50, 0}, "Money", rules::eCurrencyConcept::Client,
                                  rig.Note("first landed"));
    rig.Advance(0.5f);
    EXPECT_TRUE(trail->activeSelf());
    EXPECT_TRUE(rig.heard->empty());

    // The second flight uses the same trail, so the first has to be completed within this call:
    // credit, sound and callback, in that order. Only the 100 is credited; the 50 waits for its
    // own landing.
    rig.effects->AddMoneyAnimated(50.0, platform::Vector2{0, 0}, "gold", rules::eCurrencyConcept::Client,
                                  rig.Note("second landed"));
    EXPECT_EQ(*rig.heard, (Lines{"credit 100 Money", "sound ui_count_resource", "first landed"}));
    EXPECT_DOUBLE_EQ(rig.wallet->money, 100.0);

    // Counted from the second launch: after 0.8 s it is still in the air and after 1.2 s it has
    // landed. The 0.5 s spent on the first flight does not shorten it.
    rig.Advance(0.8f);
    EXPECT_DOUBLE_EQ(rig.wallet->money, 100.0);  // still flying
    rig.Advance(0.4f);
    EXPECT_DOUBLE_EQ(rig.wallet->money, 150.0);
    EXPECT_EQ(rig.heard->back(), "second landed");
    EXPECT_FALSE(trail->activeSelf());
    // One play for each landing, including the one forced by the second launch.
    EXPECT_EQ(rig.effects->moneyTarget->playCount(), 2);
}

TEST(ResourcesEffectsServiceTest, DisposingDuringAFlightCreditsItsMoneyOnce) {
    EffectsRig rig(true);
    rig.effects->AddMoneyAnimated(80.0, platform::Vector2{0, 0}, "Money", rules::eCurrencyConcept::Offline,
                                  rig.Note("landed"));
    rig.Advance(0.5f);
    rig.effects->Dispose();
    // Disposal saves the money but skips the landing sound and the callback, so the credit is the
    // only line.
    EXPECT_EQ(*rig.heard, (Lines{"credit 80 Money"}));
    // Runs well past the normal landing and then disposes again; neither may credit the 80 a
    // second time.
    rig.Advance(2.0f);
    rig.effects->Dispose();
    EXPECT_DOUBLE_EQ(rig.wallet->money, 80.0);
}

TEST(ResourcesEffectsServiceTest, GemsAreOnlyShownWhenTheirTrailArrives) {
    EffectsRig rig(true);
    rig.effects->RefreshGemsAnimated(platform::Vector2{0, 0});
    rig.Advance(0.1f);
    EXPECT_EQ(*rig.heard, (Lines{"sound ui_win_resource"}));  // the explosion's sound; no explosion set
    // Brings the total to 1.2 s, when the trail has arrived. The header is refreshed before the
    // counting sound.
    rig.Advance(1.1f);
    EXPECT_EQ(*rig.heard, (Lines{"sound ui_win_resource", "header gems", "sound ui_count_resource"}));
    EXPECT_DOUBLE_EQ(rig.wallet->money, 0.0);
}

// Without a refresh set by hand, the landed gems reach the game screens once the interface has bound them.
TEST(ResourcesEffectsServiceTest, LandedGemsRefreshTheHeaderGemsOfTheBoundScreens) {
    // The whole header and its gems are recorded under different names, so refreshing the wrong
    // one would be noticed.
    struct Screens : IGameScreens {
        std::vector<std::string> heard;
        void RefreshHeader() override { heard.push_back("header"); }
        void RefreshHeaderGems() override { heard.push_back("header gems"); }
        void RefreshOpenScreens() override {}
        void RefreshUpgradeableWidget() override {}
        void RefreshShop() override {}
    };
    platform::Engine engine;
    platform::DiContainer container;
    // No particle systems are given, so each gems refresh below takes effect at once and no
    // stepping is needed.
    auto effects = engine.world().CreateGameObject("Effects")->AddComponent<ResourcesEffectsService>();
    container.Inject(effects);
    effects->Initialize();
    effects->RefreshGemsAnimated(platform::Vector2{0, 0});  // no screens yet: nothing to reach
    auto screens = std::make_shared<Screens>();
    // Bound after injection, so the screens have to be looked up when gems land. The single entry
    // expected below also shows that the earlier refresh is not kept and replayed.
    container.Bind<IGameScreens>().FromInstance(std::static_pointer_cast<IGameScreens>(screens));
    effects->RefreshGemsAnimated(platform::Vector2{0, 0});
    EXPECT_EQ(screens->heard, std::vector<std::string>{"header gems"});
}

}  // namespace
}  // namespace salon::game::economy
