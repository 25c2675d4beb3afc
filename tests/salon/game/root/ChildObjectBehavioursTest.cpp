/*
 * Plays animator states on a small object tree and checks what the behaviours attached to the
 * animated object do when their state is entered or left. Each test attaches one kind of behaviour
 * to Model, bound to the Dance state, then switches between Dance and Idle with Play, which runs
 * the entry and exit reactions before it returns. Results are read from the objects' own active
 * flags or from counting listeners. The last test checks that scene files can name these
 * components.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "modules/people/Secondary/IPeopleAnimationEventsListener.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"
#include "salon/game/root/AnimationFinishedInformer.h"
#include "salon/game/root/DisableChildObjects.h"
#include "salon/game/root/EnableChildObjects.h"
#include "salon/game/root/ShowChildObjects.h"
#include "salon/game/wiring/RootComponents.h"

namespace salon::game::root {
namespace {

using platform::GameObject;
using platform::Ref;

// Both a component, so that it can sit on an object of the tree, and a listener, which is how the
// informer finds it there.
struct FinishedListener : platform::Component, modules::people::Secondary::IPeopleAnimationEventsListener {
    void OnAnimationFinished() override { ++finished; }
    int finished = 0;
};

// Person (listener) > Model (animator) > Lamp, Body > Hat
struct ChildObjectBehavioursTest : ::testing::Test {
    platform::Engine engine;
    Ref<GameObject> person = engine.world().CreateGameObject("Person");
    Ref<GameObject> model = engine.world().CreateGameObject("Model", person);
    Ref<GameObject> lamp = engine.world().CreateGameObject("Lamp", model);
    Ref<GameObject> body = engine.world().CreateGameObject("Body", model);
    Ref<GameObject> hat = engine.world().CreateGameObject("Hat", body);
    Ref<platform::animation::Animator> animator;

    ChildObjectBehavioursTest() {
        platform::animation::Animator authored;
        authored.states = {{"Idle", 1}, {"Dance", 1}};
        animator = model->AddComponent<platform::animation::Animator>(authored);
    }

    // The state and names are set before AddComponent takes the behaviour. The returned reference
    // is to the attached component, so a test can still change it, as with onExit, before the
    // first Play.
    template <class B>
    Ref<B> Attach(std::vector<std::string> names) {
        B behaviour;
        behaviour.state = "Dance";
        behaviour.objectNames = std::move(names);
        return model->AddComponent<B>(behaviour);
    }
};

TEST_F(ChildObjectBehavioursTest, EnableWithBothEdgesActivatesOnEntryAndAgainOnExit) {
    auto enable = Attach<EnableChildObjects>({"Hat", "Lamp"});
    enable->onExit = true;
    hat->SetActive(false);
    lamp->SetActive(false);
    animator->Play("Dance");
    EXPECT_TRUE(hat->activeSelf());
    EXPECT_TRUE(lamp->activeSelf());
    // Switched off again while Dance is still playing; otherwise the activation on exit could not
    // be told from the one on entry.
    hat->SetActive(false);
    animator->Play("Idle");
    EXPECT_TRUE(hat->activeSelf());
}

TEST_F(ChildObjectBehavioursTest, DisableLooksItsObjectsUpOnceAndKeepsMissingNamesEmpty) {
    Attach<DisableChildObjects>({"Hat", "Cape"});
    animator->Play("Dance");
    EXPECT_FALSE(hat->activeSelf());

    // A "Cape" made after the first use is not found: the lookup is cached.
    auto cape = engine.world().CreateGameObject("Cape", model);
    hat->SetActive(true);
    animator->Play("Idle");  // onExit is off by default
    EXPECT_TRUE(hat->activeSelf());
    animator->Play("Dance");
    EXPECT_FALSE(hat->activeSelf());
    EXPECT_TRUE(cape->activeSelf());
}

TEST_F(ChildObjectBehavioursTest, ShowSwitchesItsObjectsWithTheStateAndSkipsMissingNames) {
    // The missing name comes first, so the test also shows that a failed lookup does not stop the
    // names after it.
    Attach<ShowChildObjects>({"Ghost", "Body", "Model"});
    body->SetActive(false);
    animator->Play("Dance");
    EXPECT_TRUE(body->activeSelf());
    animator->Play("Idle");
    EXPECT_FALSE(body->activeSelf());
    EXPECT_FALSE(model->activeSelf());  // the search starts at the animated object itself
}

TEST_F(ChildObjectBehavioursTest, TheInformerTellsListenersOnTheModelAndItsAncestorsWhenTheStateIsLeft) {
    // One listener sits on the animated object and one on its parent. Entering the state tells
    // neither; leaving it tells each exactly once.
    auto own = model->AddComponent<FinishedListener>();
    auto parent = person->AddComponent<FinishedListener>();
    AnimationFinishedInformer informer;
    informer.state = "Dance";
    model->AddComponent<AnimationFinishedInformer>(informer);
    animator->Play("Dance");
    EXPECT_EQ(own->finished + parent->finished, 0);
    animator->Play("Idle");
    EXPECT_EQ(own->finished, 1);
    EXPECT_EQ(parent->finished, 1);
}

// Registration is by type name, and these strings must match the names that scene files use.
TEST(RootComponents, TheRootAndTheBehavioursAreAvailableToSceneFiles) {
    platform::ComponentRegistry registry;
    wiring::RegisterRootComponents(registry);
    for (const char* type : {"GameSystem", "EnableChildObjects", "DisableChildObjects", "ShowChildObjects",
                             "AnimationFinishedInformer"})
        EXPECT_TRUE(registry.Contains(type)) << type;
}

}  // namespace
}  // namespace salon::game::root
