/*
 * Plays emote bubbles through a stepped engine and checks their icons, sounds, placement and
 * timing. The fixture builds a bubble blueprint with its five icons and an EmotesService that
 * pools copies of it; a test spawns a view, initializes it with a listener and a person, shows
 * something and steps the engine. When its time is up the bubble tells the listener, and the test
 * itself returns it with Despawn.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "salon/rules/emotes/EmotesService.h"
#include "salon/rules/wiring/EmotesModuleInstaller.h"

namespace salon::rules {
namespace {

// Every sprite asked for exists, named as asked.
struct Sprites : core::assets::IAssetProvider {
    bool UnloadResource(const std::string&) override { return false; }
    // The requested name becomes the sprite's name, which lets the tests compare the names the
    // view asks for without real assets.
    std::shared_ptr<platform::Object> ProvideResource(const std::string& name, platform::AssetTypeTest, bool,
                                                      core::assets::CleanType) override {
        return std::make_shared<platform::Sprite>(name);
    }
};

struct Sounds : core::audio::ISoundService {
    std::vector<std::string> played;
    bool IsMuted() const override { return false; }
    void SetIsMuted(bool) override {}
    float Volume() const override { return 1; }
    void SetVolume(float) override {}
    void PlaySound(const std::string& name) override { played.push_back(name); }
};

// Stores raw addresses for comparison and does not keep the views alive.
struct Hides : IEmoteViewListener {
    std::vector<IEmoteView*> hidden;
    void OnViewHide(IEmoteView& view) override { hidden.push_back(&view); }
};

struct EmoteViewTest : ::testing::Test {
    // Declared first so that it is destroyed last, after the service and the references to objects
    // in its world.
    platform::Engine engine;
    std::shared_ptr<platform::DiContainer> container = std::make_shared<platform::DiContainer>();
    std::shared_ptr<Sounds> sounds = std::make_shared<Sounds>();
    // The fixture has to hold this listener, because views receive it as a weak pointer and it
    // would otherwise be gone before they report.
    std::shared_ptr<Hides> hides = std::make_shared<Hides>();
    platform::Ref<platform::GameObject> pool = engine.world().CreateGameObject("Emotes");
    platform::Ref<platform::GameObject> person = engine.world().CreateGameObject("Client");
    platform::Ref<EmoteView> blueprint;
    std::unique_ptr<EmotesService> service;

    EmoteViewTest() {
        container->Bind<core::assets::IAssetProvider>().FromInstance(std::make_shared<Sprites>());
        container->Bind<core::audio::ISoundService>().FromInstance(sounds);
        const auto templates = engine.world().CreateGameObject("Templates");
        // The parent is switched off before the bubble is created under it, so that the blueprint
        // itself stays out of the scene.
        templates->SetActive(false);
        const auto bubble = engine.world().CreateGameObject("Bubble", templates);
        blueprint = bubble->AddComponent<EmoteView>();
        blueprint->emoteIcon = Icon(bubble, "Emote");
        blueprint->styleIcon = Icon(bubble, "Style");
        blueprint->tierIcon = Icon(bubble, "Tier");
        blueprint->availableIcon = Icon(bubble, "Tick")->gameObject();
        blueprint->notAvailableIcon = Icon(bubble, "Cross")->gameObject();
        service = std::make_unique<EmotesService>(pool, blueprint, container->handle());
        // An offset from zero, so the position check can tell a bubble placed by the person from
        // one left at the origin.
        person->transform().SetPosition({10, 0, 0});
    }

    platform::Ref<platform::rendering::SpriteRenderer> Icon(const platform::Ref<platform::GameObject>& bubble,
                                                            const std::string& name) {
        return engine.world()
            .CreateGameObject(name, bubble)
            ->AddComponent<platform::rendering::SpriteRenderer>();
    }

    platform::Ref<EmoteView> Spawn() {
        const auto view = service->Spawn();
        // ASSERT macros need a function returning void, so a failed spawn is noted here but does
        // not stop the helper.
        EXPECT_TRUE(view);
        view->Initialize(hides, person);
        // The service hands out the interface; the cast gives the tests access to the icon fields.
        return platform::Ref<EmoteView>(dynamic_cast<EmoteView*>(view.Get()));
    }

    static std::string Sprite(const platform::Ref<platform::rendering::SpriteRenderer>& icon) {
        return icon->sprite.empty() ? "none" : icon->sprite;
    }
    static bool Shown(const platform::Ref<platform::GameObject>& icon) { return icon->activeSelf(); }
    static bool Shown(const platform::Ref<platform::rendering::SpriteRenderer>& icon) {
        return icon->gameObject()->activeSelf();
    }

    void Run(float seconds) {
        // The small margin keeps rounding in the summed t from adding a step: Run(0.15f) is meant
        // to take three steps of 0.05, not four.
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f) engine.Step(0.05f);
    }
};

TEST_F(EmoteViewTest, AnEmotionShowsItsIconAndSoundAndHidesAfterItsTime) {
    struct Case {
        eEmoteType type;
        std::string sprite;
        std::vector<std::string> sounds;
    };
    for (const Case& c : {Case{eEmoteType::ThumbsUp, "icon_emote_thumbsup", {}},
                          Case{eEmoteType::Coffee, "icon_emote_coffee", {}},
                          Case{eEmoteType::Angry, "icon_emote_angry", {"angry_client"}},
                          Case{eEmoteType::Happy, "icon_emote_happy", {"happy_client"}},
                          Case{eEmoteType::Sad, "icon_emote_sad", {"cry"}}}) {
        SCOPED_TRACE(c.sprite);
        // The recorders live as long as the fixture, so they are cleared for each case.
        sounds->played.clear();
        hides->hidden.clear();
        const auto view = Spawn();
        view->Show(c.type);
        EXPECT_EQ(Sprite(view->emoteIcon), c.sprite);
        EXPECT_TRUE(Shown(view->emoteIcon));
        EXPECT_FALSE(Shown(view->styleIcon));
        EXPECT_FALSE(Shown(view->availableIcon));
        EXPECT_EQ(sounds->played, c.sounds);

        // 2.2 seconds is just before the end at 2.3, and the further 0.15 makes 2.35, just after
        // it. Together they pin the moment of hiding to that gap.
        Run(2.2f);
        EXPECT_TRUE(hides->hidden.empty());
        const auto at = view->Position();
        // The bubble sits 0.75 to the left of the person and 1.75 above.
        EXPECT_FLOAT_EQ(at.x, 10 - 0.75f);
        EXPECT_FLOAT_EQ(at.y, 1.75f);
        Run(0.15f);
        ASSERT_EQ(hides->hidden.size(), 1u);
        EXPECT_EQ(hides->hidden[0], view.Get());
        EXPECT_FALSE(view->IsAnimating());
        // Hiding does not return the bubble to the pool. Without this call the size check after
        // the loop would find bubbles missing.
        service->Despawn(view);
    }
    EXPECT_EQ(service->PoolSize(), EmotesService::kInitialPoolSize) << "each bubble went back";
}

TEST_F(EmoteViewTest, AStyleBubbleShowsTheStyleItsTierAndTheAnswer) {
    struct Case {
        bool responding, valid;
        bool tick, cross;
    };
    for (const Case& c :
         {Case{false, true, false, false}, Case{true, true, true, false}, Case{true, false, false, true}}) {
        const auto view = Spawn();
        view->ShowStyle({c.responding, "style_hair_02", "basic", c.valid});
        EXPECT_FALSE(Shown(view->emoteIcon));
        EXPECT_EQ(Sprite(view->styleIcon), "style_hair_02");
        // The tier text is placed inside the icon name: basic gives icon_basic_circle.
        EXPECT_EQ(Sprite(view->tierIcon), "icon_basic_circle");
        EXPECT_EQ(Shown(view->availableIcon), c.tick);
        EXPECT_EQ(Shown(view->notAvailableIcon), c.cross);
        // A responding bubble grows half a second later but still ends at 2.3 s.
        Run(0.3f);
        // After 0.3 seconds a plain bubble has grown past half size, while a responding one is
        // still waiting out its half-second delay.
        EXPECT_EQ(view->gameObject()->transform().localScale().x > 0.5f, !c.responding);
        // Brings the total to 2.35 seconds, past the shared end at 2.3.
        Run(2.05f);
        EXPECT_EQ(hides->hidden.size(), 1u);
        hides->hidden.clear();
        service->Despawn(view);
    }
    EXPECT_TRUE(sounds->played.empty());
}

TEST_F(EmoteViewTest, ADisposedBubbleNeverReportsAndForeignViewsAreIgnored) {
    const auto view = Spawn();
    view->Show(eEmoteType::Heart);
    service->Despawn(view);
    EXPECT_FALSE(view->gameObject()->activeSelf());
    // Well past the usual 2.3 seconds, so an animation that survived the despawn would have
    // reported by now.
    Run(3.0f);
    EXPECT_TRUE(hides->hidden.empty());

    // An IEmoteView that is not an EmoteView. Despawn must leave the pool as it was, since it
    // cannot reuse such an object.
    struct Foreign : IEmoteView {
        platform::Vector3 Position() const override { return {}; }
        void SetPosition(platform::Vector3) override {}
        void Initialize(std::weak_ptr<IEmoteViewListener>, platform::Ref<platform::GameObject>) override {}
        void Show(eEmoteType) override {}
        void ShowStyle(const StyleEmoteSetup&) override {}
        void Dispose() override {}
    };
    const auto foreign = std::make_shared<Foreign>();
    service->Despawn(platform::Ref<IEmoteView>(foreign));
    EXPECT_EQ(service->PoolSize(), EmotesService::kInitialPoolSize);
}

TEST_F(EmoteViewTest, TheInstallerBindsOneServiceOverTheAuthoredBubble) {
    const auto installer =
        engine.world().CreateGameObject("Installers")->AddComponent<EmotesModuleInstaller>();
    // Both fields have to be set before InstallBindings runs. The asset and sound services come
    // from the bindings the fixture already made in this container.
    installer->poolContainer = pool;
    installer->emoteBlueprint = blueprint;
    installer->InstallBindings(*container);
    const auto bound = container->Resolve<IEmotesService>();
    ASSERT_NE(bound, nullptr);
    // A second resolve must give the same service, since separate instances would each have their
    // own pool.
    EXPECT_EQ(bound, container->Resolve<IEmotesService>());
    EXPECT_TRUE(bound->Spawn());
}

}  // namespace
}  // namespace salon::rules
