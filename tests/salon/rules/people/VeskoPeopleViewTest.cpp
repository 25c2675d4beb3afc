/*
 * Checks the person view and the services around it: walk speeds, pausing, loading of visuals,
 * pooling and the choice of people type. Most tests build the world, spawn a client and call the
 * view directly, while the pool tests talk to the pool service without a person. Log captures
 * confirm which failures are reported. Pools of a single view make reuse visible, because a second
 * spawn can then be compared with the first by pointer.
 */
#include <gtest/gtest.h>

#include "modules/people/PeopleDefaultView.h"
#include "modules/walk/UnitWalkController.h"
#include "platform/log/LogCapture.h"
#include "salon/rules/doors/DoorActivator.h"
#include "salon/rules/people/SalonPeopleWorld.h"

namespace peopletest {
namespace {

// Build is left to each test, since the types and the pool size differ between them. It must be
// called before anything is spawned.
struct VeskoPeopleViewTest : ::testing::Test, SalonPeopleWorld {
    VeskoPeopleViewTest() { records->Add("VESKO_CLIENT", "Client"); }
};

TEST_F(VeskoPeopleViewTest, SpeedFollowsTheWalkTypeUntilADifferentOneIsSet) {
    Build();
    auto* view = Spawn(1, "VESKO_CLIENT")->View().Get();
    EXPECT_FLOAT_EQ(view->Speed(), 2);
    EXPECT_FLOAT_EQ(view->RotationSpeed(), 360);
    // A speed that differs from the walk type's own 2 counts as modified. Setting 2 again matches
    // the model and clears the mark.
    view->SetSpeed(3);
    EXPECT_FLOAT_EQ(view->Speed(), 3);
    EXPECT_TRUE(view->HasModifiedSpeed());
    view->SetSpeed(2);
    EXPECT_FLOAT_EQ(view->Speed(), 2);
    EXPECT_FALSE(view->HasModifiedSpeed());

    view->SetWalkType(PeopleWalkType::Run);
    EXPECT_EQ(view->Animator()->GetInteger("walkType"), 1);
    EXPECT_FLOAT_EQ(view->Speed(), 4);
    EXPECT_FLOAT_EQ(view->RotationSpeed(), 720);
}

TEST_F(VeskoPeopleViewTest, AWalkTypeWithoutModelWalksAtOneAndTurnsAt450AndAnySpeedSetCounts) {
    Build();
    auto* view = Spawn(1, "VESKO_CLIENT")->View().Get();
    view->SetWalkType(PeopleWalkType::Skating);  // past the end of the authored list
    EXPECT_FLOAT_EQ(view->Speed(), 1);
    EXPECT_FLOAT_EQ(view->RotationSpeed(), 450);
    // The fallback speed is also 1, yet the speed counts as modified: with no walk model there is
    // nothing for it to match.
    view->SetSpeed(1);
    EXPECT_TRUE(view->HasModifiedSpeed());
    EXPECT_FLOAT_EQ(view->Speed(), 1);
}

TEST_F(VeskoPeopleViewTest, GameplayPauseStopsTheWalkerTheEffectsAndTheDoors) {
    Build();
    auto* view = Spawn(1, "VESKO_CLIENT")->View().Get();
    // The template has no door activator, so one is added to the spawned object, and the pause
    // must reach it although it came after the spawn.
    const auto doors = view->gameObject()->AddComponent<DoorActivator>();
    view->SetGameplayState(false);
    EXPECT_TRUE(view->Walk()->IsPaused());
    EXPECT_FALSE(view->PeopleFX()->fxRoot->activeSelf());
    EXPECT_FALSE(doors->canActivateDoors);
    view->SetGameplayState(true);
    EXPECT_FALSE(view->Walk()->IsPaused());
    EXPECT_TRUE(view->PeopleFX()->fxRoot->activeSelf());
    EXPECT_TRUE(doors->canActivateDoors);
}

TEST_F(VeskoPeopleViewTest, AMissingVisualLeavesNoInstanceAndAnEscapingNameIsRefused) {
    Build();
    for (const char* suffix : {"99", "../../../outside"}) {
        // The spawn first loads a valid visual, so ShowVisual has to remove an existing instance
        // and not just fail to add one.
        visuals->next = 7;
        auto* view = Spawn(1, "VESKO_CLIENT")->View().Get();
        platform::LogCapture log;
        view->ShowVisual(suffix);
        EXPECT_FALSE(view->InstanceInScene().Get()) << suffix;
        EXPECT_EQ(view->Animator(), nullptr);
        EXPECT_FALSE(view->IsShowing());
        EXPECT_FALSE(view->IsMoving());
        // With no instance and no animator, these calls must simply pass without a crash.
        view->Show();
        view->SetWalkType(PeopleWalkType::Run);
        EXPECT_TRUE(log.ContainsSubstring("No blueprint found at path People/Client/Client_")) << suffix;
        // Frees id 1 and returns the view to the pool before the next suffix is tried.
        people->Despawn(1);
    }
}

TEST_F(VeskoPeopleViewTest, PoolsAreMadeForEveryTypeWithASetupAndTheOthersAreLogged) {
    // The capture opens before Build because pools are created, and absent setups logged, during
    // it.
    platform::LogCapture log;
    Build({eVeskoPeopleType::Unknown, eVeskoPeopleType::Client, eVeskoPeopleType::PropPeople}, 3);
    EXPECT_FALSE(pools->HasPool(eVeskoPeopleType::Unknown));
    EXPECT_TRUE(pools->HasPool(eVeskoPeopleType::Client));
    EXPECT_EQ(pools->PoolSize(eVeskoPeopleType::Client), 3);
    EXPECT_EQ(poolsRoot->FindChild("PropPeople_Pool")->childCount(), 3u);
    EXPECT_TRUE(log.Contains("No setup provided for pool of people type Employee"));
    EXPECT_FALSE(log.ContainsSubstring("people type Unknown"));
    // The count is exact, so any further error logged during Build fails the test. Unknown has a
    // setup but gets neither a pool nor a log line.
    EXPECT_EQ(log.Count(platform::LogType::Error), 7);

    EXPECT_FALSE(pools->Spawn("Employee").Get());
    EXPECT_FALSE(pools->Spawn("client").Get());  // names are exact
}

TEST_F(VeskoPeopleViewTest, AReturnedViewGoesBackToItsPoolAndAViewOfAnotherClassIsIgnored) {
    Build({eVeskoPeopleType::Client}, 1);
    const auto view = pools->Spawn("Client");
    ASSERT_TRUE(view.Get());
    // The size counts views that are in use as well as idle ones, so it stays 1 after the spawn.
    EXPECT_EQ(pools->PoolSize(eVeskoPeopleType::Client), 1);
    const auto stranger =
        engine.world().CreateGameObject("Stranger")->AddComponent<modules::people::PeopleDefaultView>();
    // A view of a class the pools do not manage is left untouched, and its object stays active.
    pools->Despawn(stranger);
    EXPECT_TRUE(stranger->gameObject()->activeSelf());
    pools->Despawn(view);
    EXPECT_FALSE(dynamic_cast<VeskoPeopleView*>(view.Get())->gameObject()->activeSelf());
    EXPECT_EQ(pools->Spawn("Client").Get(), view.Get());  // reused, not grown
    EXPECT_EQ(pools->PoolSize(eVeskoPeopleType::Client), 1);
}

TEST_F(VeskoPeopleViewTest, APersonOfTheSameFamilyReusesTheLoadedVisual) {
    Build({eVeskoPeopleType::Client}, 1);
    auto* first = Spawn(1, "VESKO_CLIENT")->View().Get();
    // Kept before the despawn so it can be compared later. The draw is 7 both times, so the second
    // person needs the same visual and the loaded instance stays on the pooled view.
    const auto instance = first->InstanceInScene();
    people->Despawn(1);
    EXPECT_FALSE(first->IsShowing());
    auto* second = Spawn(2, "VESKO_CLIENT")->View().Get();
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->InstanceInScene(), instance);
    EXPECT_TRUE(second->IsShowing());
}

TEST_F(VeskoPeopleViewTest, TheModelFactoryReadsTheRecordsTypeAndDropsUnknownTemplates) {
    Build();
    records->Add("ODD", "NotAType");
    // No record means no model, and so no person.
    EXPECT_EQ(Spawn(1, "MISSING"), nullptr);
    // The type text matches no enum name and becomes Unknown, but the person is still made. It is
    // not put in the world, as there is no pool for Unknown.
    const auto odd = Spawn(2, "ODD", false);
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->veskoModel().peopleType(), eVeskoPeopleType::Unknown);
    EXPECT_EQ(Spawn(3, "VESKO_CLIENT", false)->veskoModel().peopleType(), eVeskoPeopleType::Client);
}

}  // namespace
}  // namespace peopletest
