/*
 * Tests the helpers that hang on one person: styles and their colours, emote bubbles, and gameplay
 * navigation. The base fixture spawns a client in a simulated world, and the derived fixtures add
 * the helper under test to that same person. Tests then run frames and read the result from the
 * scene, such as object names, shared materials and the state of the person's machine. The helpers
 * take the person by reference and need Initialize before use, after injection where they are
 * injected.
 */
#include <gtest/gtest.h>

#include "core/visuals/InteriorArea.h"
#include "modules/people/PeopleNavigationSubController.h"
#include "modules/walk/UnitWalkController.h"
#include "platform/assets/Sprite.h"
#include "platform/log/LogCapture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/rendering/MeshRenderer.h"
#include "salon/rules/emotes/EmotesService.h"
#include "salon/rules/people/PeopleEmoteSubController.h"
#include "salon/rules/people/PeopleGameplayNavigationSubController.h"
#include "salon/rules/people/PeopleStyleBlueprintContainerReference.h"
#include "salon/rules/people/PeopleStylesSubController.h"
#include "salon/rules/people/SalonPeopleWorld.h"
#include "salon/rules/styles/StyleColorMaterialChanger.h"
#include "salon/rules/styles/StyleController.h"

namespace peopletest {
namespace {

struct PeopleSubControllersTest : ::testing::Test, SalonPeopleWorld {
    std::shared_ptr<VeskoPeopleController> person;

    // The record has to be there before the world is built, and the world before the person can be
    // spawned from that record.
    PeopleSubControllersTest() {
        records->Add("VESKO_CLIENT", "Client");
        Build();
        person = Spawn(1, "VESKO_CLIENT");
    }

    // As an owner does once the visual is shown: every container under the template is bound.
    std::shared_ptr<PeopleStylesSubController> Styles() {
        auto styles = std::make_shared<PeopleStylesSubController>(*person);
        container->Inject(styles);
        styles->Initialize();
        for (const auto& reference :
             person->View()
                 ->InstanceInScene()
                 ->GetComponentsInChildren<PeopleStyleBlueprintContainerReference>(true))
            styles->BindReference(*reference.Get());
        return styles;
    }

    // The four null collaborators are enough because these tests use a style only for its record.
    // The index picks the template, so ("Hair", 3) becomes an object named Hair_03 plus a suffix
    // for messy or tidy.
    static std::shared_ptr<StyleController> Style(const std::string& type, int blueprintIndex) {
        auto record = std::make_shared<StyleStaticModel>();
        record->id = "STYLE_" + type;
        record->type = type;
        record->blueprintIndex = blueprintIndex;
        record->maxLevel = 3;
        return std::make_shared<StyleController>(nullptr, nullptr, nullptr, nullptr,
                                                 std::make_shared<StyleModel>(record));
    }

    // Reads the renderer on the changer's own object. A renderer without a material gives "none",
    // so a comparison fails with a readable text instead of a null access.
    static std::string MaterialOf(const platform::Ref<StyleColorMaterialChanger>& changer) {
        const auto renderer = changer->gameObject()->GetComponent<platform::rendering::MeshRenderer>();
        return renderer->sharedMaterial() ? renderer->sharedMaterial()->name() : "none";
    }

    // The box is 2 wide and centred on the position, so a room at x = 5 spans x = 4 to 6. The area
    // is told of its collider last, when size and trigger flag are final.
    void Room(platform::Vector3 position) {
        const auto room = engine.world().CreateGameObject("Room");
        room->transform().SetPosition(position);
        const auto box = room->AddComponent<platform::physics::BoxCollider>();
        box->size = {2, 4, 4};
        box->SetTrigger(true);
        const auto area = room->AddComponent<core::InteriorArea>();
        area->areaCollider = box;
        area->OnColliderChange(*box);
    }
};

TEST_F(PeopleSubControllersTest, TidyHairReplacesTheMessyOneAndOnlyTheNewColourChangerIsPainted) {
    const auto styles = Styles();
    const auto hair = Style("Hair", 3);
    styles->SpawnAsMessy(*hair);
    const auto messy = styles->ColorChanger(eStyleType::Hair);
    ASSERT_TRUE(messy.Get());
    EXPECT_EQ(messy->gameObject()->name(), "Hair_03_disheveled");

    styles->SpawnAsTidy(*hair);
    // A step of zero seconds runs a frame without moving time, and the old object is checked as
    // destroyed only after it.
    engine.Step(0.0f);
    const auto tidy = styles->ColorChanger(eStyleType::Hair);
    ASSERT_TRUE(tidy.Get());
    EXPECT_EQ(tidy->gameObject()->name(), "Hair_03_styled");
    // The ref is still in scope but reads as empty once its target is destroyed, so callers can
    // hold one across a respawn if they test it first.
    EXPECT_FALSE(messy.Get());  // destroyed with its object
    // The messy changer must leave this list as well, or a later repaint would go to a destroyed
    // object.
    ASSERT_EQ(styles->InteriorChanger()->MaterialChangers().size(), 1u);
    EXPECT_EQ(styles->InteriorChanger()->MaterialChangers()[0], tidy);
    EXPECT_EQ(tidy->gameObject()->layer(), 5);
    EXPECT_EQ(tidy->gameObject()->parent()->name(), "Hair");
}

TEST_F(PeopleSubControllersTest, ADefaultBeardTakesNoColourWhileDefaultHairDoes) {
    const auto styles = Styles();
    styles->SpawnDefault(eStyleType::Beard);
    styles->SpawnDefault(eStyleType::Hair);
    EXPECT_FALSE(styles->ColorChanger(eStyleType::Beard).Get());
    // With no colour changer on the default beard, this call has nothing to paint and must pass
    // without effect.
    styles->SetStyleColor(eStyleType::Beard, eStyleColorType::Red);
    styles->SetStyleColor(eStyleType::Hair, eStyleColorType::Blue);
    EXPECT_EQ(MaterialOf(styles->ColorChanger(eStyleType::Hair)), "Blue_out");
    // Taken from the loader, because the colour changer, the usual way to the object, is absent
    // for this beard.
    const auto beard = styles->Loader(eStyleType::Beard)->InstanceInScene;
    EXPECT_EQ(beard->name(), "Beard_00");
    EXPECT_EQ(beard->GetComponent<platform::rendering::MeshRenderer>()->sharedMaterial(), nullptr);
}

TEST_F(PeopleSubControllersTest, AStyleWithoutBoundContainerIsLoggedAndShowsNothing) {
    // Built by hand and not through Styles(), which would bind the containers and so hide the case
    // under test.
    auto styles = std::make_shared<PeopleStylesSubController>(*person);
    container->Inject(styles);
    styles->Initialize();
    platform::LogCapture log;
    styles->SpawnAsTidy(*Style("Beard", 2));
    EXPECT_TRUE(
        log.Contains("Instantiator for Style type Beard was not previously binded before spawn call"));
    EXPECT_FALSE(styles->ColorChanger(eStyleType::Beard).Get());
}

// A person from its pool, coloured hair and beard, walking at its speed through an interior box and out.
TEST_F(PeopleSubControllersTest, APersonWalkingThroughAnInteriorIsRepaintedInsideAndBackOutside) {
    const auto styles = Styles();
    styles->SpawnAsTidy(*Style("Hair", 3));
    styles->SpawnAsTidy(*Style("Beard", 2));
    styles->SetStyleColor(eStyleType::Hair, eStyleColorType::Blond);
    styles->SetStyleColor(eStyleType::Beard, eStyleColorType::Gray);
    // Placed away from the person, so both materials still carry the outside suffix before the
    // walk starts.
    Room({5, 0, 0});
    const auto hair = styles->ColorChanger(eStyleType::Hair);
    const auto beard = styles->ColorChanger(eStyleType::Beard);
    EXPECT_EQ(MaterialOf(hair), "Blond_out");
    EXPECT_EQ(MaterialOf(beard), "Gray_out");

    person->Navigation()->MoveTo({10, 0, 0});
    std::vector<std::string> seen;
    float insideSince = -1;
    // 120 frames of 0.05 s make 6 s, or 12 units at 2 units/s: enough to cover the 10 units and
    // leave the room on the way.
    for (int frame = 1; frame <= 120; ++frame) {
        Frame(0.05f);
        const auto now = MaterialOf(hair);
        // Records only changes, so the list shows the sequence of materials, and a flicker at the
        // room's edge would add entries and fail the comparison.
        if (seen.empty() || seen.back() != now) seen.push_back(now);
        // The -1 marks "not yet inside", so only the first frame with the inside material sets the
        // time.
        if (now == "Blond_in" && insideSince < 0) insideSince = static_cast<float>(frame) * 0.05f;
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Blond_out", "Blond_in", "Blond_out"}));
    EXPECT_EQ(MaterialOf(beard), "Gray_out");
    // Walking at 2 units/s the body (radius 0.3) reaches the box edge at x = 4 after about 1.85 s.
    EXPECT_NEAR(insideSince, 1.85f, 0.2f);
    EXPECT_NEAR(person->View()->Position().x, 10.0f, 1e-3f);
}

// Every sprite asked for exists.
struct Sprites : core::assets::IAssetProvider {
    bool UnloadResource(const std::string&) override { return false; }
    std::shared_ptr<platform::Object> ProvideResource(const std::string& name, platform::AssetTypeTest, bool,
                                                      core::assets::CleanType) override {
        // A new sprite carrying the name asked for, so no icon can fail for want of an asset.
        return std::make_shared<platform::Sprite>(name);
    }
};

struct EmotesTest : PeopleSubControllersTest {
    std::shared_ptr<EmotesService> service;
    std::shared_ptr<PeopleEmoteSubController> emotes;

    // The sprite provider and the emotes service are bound before the sub-controller is injected,
    // so that it can be given both. The bubble blueprint hangs under the templates object, and its
    // icon is a child of its own.
    EmotesTest() {
        container->Bind<core::assets::IAssetProvider>().FromInstance(std::make_shared<Sprites>());
        const auto bubble = engine.world().CreateGameObject("Bubble", templates);
        const auto blueprint = bubble->AddComponent<EmoteView>();
        blueprint->emoteIcon = engine.world()
                                   .CreateGameObject("Icon", bubble)
                                   ->AddComponent<platform::rendering::SpriteRenderer>();
        service = std::make_shared<EmotesService>(engine.world().CreateGameObject("Emotes"), blueprint,
                                                  container->handle());
        container->Bind<IEmotesService>().FromInstance(std::shared_ptr<IEmotesService>(service));
        emotes = std::make_shared<PeopleEmoteSubController>(*person);
        container->Inject(emotes);
        emotes->Initialize();
    }

    [[nodiscard]] std::vector<bool> Animating() const {
        std::vector<bool> animating;
        // The cast result is used at once, so each view has to be an EmoteView; it is, because the
        // service is built on an EmoteView blueprint.
        for (const auto& setup : emotes->EmotesSpawned())
            animating.push_back(dynamic_cast<EmoteView*>(setup.view.Get())->IsAnimating());
        return animating;
    }
};

TEST_F(EmotesTest, BubblesShowOneAtATimeForTheirTimeInTheOrderAsked) {
    emotes->ShowEmote(eEmoteType::Happy);
    emotes->ShowEmote(eEmoteType::Heart);
    emotes->ShowStyle({false, "icon_hair", "basic", false});
    // All three are spawned at once, but only the front one animates; the others wait their turn.
    EXPECT_EQ(Animating(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(emotes->IsPlayingEmote());

    Frames(22, 0.1f);  // 2.2 s: the first still shows
    EXPECT_EQ(emotes->EmotesSpawned().size(), 3u);
    // At 2.4 s the first is gone, so a bubble lasts more than 2.2 s and at most 2.4 s. Runs of 24
    // frames therefore end one bubble each.
    Frames(2, 0.1f);
    ASSERT_EQ(emotes->EmotesSpawned().size(), 2u);
    EXPECT_EQ(emotes->EmotesSpawned()[0].type, eEmoteType::Heart);
    EXPECT_EQ(Animating(), (std::vector<bool>{true, false}));
    Frames(24, 0.1f);
    ASSERT_EQ(emotes->EmotesSpawned().size(), 1u);
    EXPECT_EQ(emotes->EmotesSpawned()[0].type, eEmoteType::Style);
    EXPECT_EQ(Animating(), (std::vector<bool>{true}));
    Frames(24, 0.1f);
    EXPECT_TRUE(emotes->EmotesSpawned().empty());
    EXPECT_FALSE(emotes->IsPlayingEmote());
    // Three bubbles fitted in the initial pool, so queueing them did not make it grow.
    EXPECT_EQ(service->PoolSize(), EmotesService::kInitialPoolSize);
}

TEST_F(EmotesTest, DisposingReturnsEveryQueuedBubbleToThePool) {
    for (const auto type : {eEmoteType::Happy, eEmoteType::Sad, eEmoteType::Angry}) emotes->ShowEmote(type);
    std::vector<platform::Ref<IEmoteView>> views;
    // The views are kept aside because Dispose empties the list. They can still be read
    // afterwards, as returned bubbles are switched off and not destroyed.
    for (const auto& setup : emotes->EmotesSpawned()) views.push_back(setup.view);
    emotes->Dispose();
    EXPECT_TRUE(emotes->EmotesSpawned().empty());
    for (const auto& view : views)
        EXPECT_FALSE(dynamic_cast<EmoteView*>(view.Get())->gameObject()->activeSelf());
    // The same three come back out before the pool grows.
    for (int i = 0; i < EmotesService::kInitialPoolSize; ++i) service->Spawn();
    EXPECT_EQ(service->PoolSize(), EmotesService::kInitialPoolSize);
}

struct GameplayNavigationTest : PeopleSubControllersTest {
    std::shared_ptr<PeopleGameplayNavigationSubController> navigation;
    // Gameplay is not switched on here, so a test starts paused and must call
    // SetGameplayActiveState(true) if arrivals are to be sent.
    GameplayNavigationTest() {
        navigation = std::make_shared<PeopleGameplayNavigationSubController>(*person);
        navigation->Initialize();
    }
};

TEST_F(GameplayNavigationTest, AnArrivalWhilePausedIsSentOnceOnResume) {
    person->Navigation()->MoveTo({4, 0, 0});
    // 4 units at 2 units/s take 2 s, and 60 frames give 3 s, so the person has surely arrived
    // while paused.
    Frames(60, 0.05f);
    EXPECT_EQ(StateOf(*person), "Idle");
    EXPECT_TRUE(navigation->MustSendEventOnResume());
    navigation->SetGameplayActiveState(true);
    EXPECT_EQ(StateOf(*person), "Arrived");
    // Switching on again, directly or after a pause, must not resend the arrival. A second event
    // would show, since it takes the machine from Arrived to ArrivedAgain.
    navigation->SetGameplayActiveState(true);
    navigation->SetGameplayActiveState(false);
    navigation->SetGameplayActiveState(true);
    EXPECT_EQ(StateOf(*person), "Arrived");

    // While active the arrival goes at once.
    person->Navigation()->MoveTo({0, 0, 0});
    Frames(60, 0.05f);
    EXPECT_EQ(StateOf(*person), "ArrivedAgain");
}

TEST_F(GameplayNavigationTest, RestoringTheSpeedGoesBackToTheSpeedTakenAtTheLastBoost) {
    auto* view = person->View().Get();
    navigation->ApplyNewSpeed(3);
    EXPECT_FLOAT_EQ(view->Speed(), 3);
    // The second boost stores the speed it finds, 3, over the 2 stored by the first. One restore
    // therefore gives 3 and not the 2 the person began with.
    navigation->ApplyNewSpeed(4);
    EXPECT_FLOAT_EQ(view->Speed(), 4);
    navigation->RestoreSpeed();
    EXPECT_FLOAT_EQ(view->Speed(), 3);
    EXPECT_FLOAT_EQ(navigation->OriginalSpeed(), 3);
}

TEST_F(GameplayNavigationTest, DisposingRestoresTheSpeedAndStopsListening) {
    auto* view = person->View().Get();
    // Needed for the last check: with gameplay paused, an arrival would leave the state at Idle
    // anyway and prove nothing about listening.
    navigation->SetGameplayActiveState(true);
    navigation->ApplyNewSpeed(5);
    navigation->Dispose();
    // With a single boost the stored speed is the person's own, 2, so disposing brings that back.
    EXPECT_FLOAT_EQ(view->Speed(), 2);
    EXPECT_FALSE(view->HasModifiedSpeed());
    person->Navigation()->MoveTo({4, 0, 0});
    Frames(60, 0.05f);
    EXPECT_EQ(StateOf(*person), "Idle");
}

}  // namespace
}  // namespace peopletest
