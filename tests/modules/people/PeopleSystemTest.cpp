/*
 * The registry of people is tested here: giving out ids, spawning, finding, ticking in passes,
 * despawning and disposing. Spawn only registers a person; a view comes from the pool with
 * SpawnInWorld, which SpawnPerson calls as well. Tests count ticks and initialisations on
 * CountingController and read the order of pool calls from RecordingPool. Several despawn or spawn
 * people while a pass is running, so the order in which people were spawned matters in them.
 */
#include <gtest/gtest.h>

#include "core/fsm/IFsm.h"
#include "modules/people/PeopleNavigationSubController.h"
#include "modules/people/PeopleSystem.h"
#include "modules/people/PeopleTestWorld.h"
#include "platform/log/LogCapture.h"

namespace modules::people::test {
namespace {

struct PeopleSystemTest : ::testing::Test, PeopleTestWorld {};

TEST_F(PeopleSystemTest, SpawnRegistersByIdAndIdsFollowTheLastCreatedPerson) {
    EXPECT_EQ(people->GenerateUniqueId(), 1);
    EXPECT_EQ(people->GenerateUniqueId(), 1);  // nothing reserved
    const auto first = people->Spawn(5, "client");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Id(), 5);
    EXPECT_NE(first->Navigation(), nullptr);
    EXPECT_EQ(first->BaseView().Get(), nullptr);  // no view before SpawnInWorld
    people->Spawn(2, "client");
    EXPECT_EQ(people->LastGeneratedId, 2);
    // The next id is one above the last created person's, not above the highest: after 5 and then
    // 2 it is 3.
    EXPECT_EQ(people->GenerateUniqueId(), 3);
    EXPECT_EQ(people->Find(5), first);
    EXPECT_EQ(people->Find(9), nullptr);
}

TEST_F(PeopleSystemTest, FailedSpawnsRegisterNothing) {
    platform::LogCapture log;
    EXPECT_EQ(people->Spawn(1, "nobody"), nullptr);
    // An unknown template fails without an error in the log, while a controller that cannot be
    // made is logged. This check has to come before the second case.
    EXPECT_EQ(log.Count(platform::LogType::Error), 0);
    controllers->fail = true;
    EXPECT_EQ(people->Spawn(1, "client"), nullptr);
    EXPECT_TRUE(log.Contains("Failed to create controller for people of type client"));
    EXPECT_EQ(people->Count(), 0u);
    EXPECT_EQ(people->LastGeneratedId, 0);
}

TEST_F(PeopleSystemTest, SpawningARegisteredIdReinitialisesTheSamePerson) {
    const auto person = SpawnPerson(1);
    const auto oldNavigation = person->Navigation();
    // "other" has no record in this world, but the id is registered, so the existing person comes
    // back.
    EXPECT_EQ(people->Spawn(1, "other"), person);
    // One initialisation from SpawnPerson and one from the second Spawn.
    EXPECT_EQ(person->initializations, 2);
    EXPECT_NE(person->Navigation(), oldNavigation);
    EXPECT_EQ(people->Count(), 1u);

    // The view now reports to the new navigation: the person still walks and its machine hears it.
    person->SendEvent("GO");
    Frames(200, 0.1f);
    EXPECT_EQ(StateOf(*person), "Arrived");
}

TEST_F(PeopleSystemTest, FiltersVisitPeopleInRegistrationOrder) {
    EXPECT_TRUE(people->Find([](const PeopleController&) { return true; }).empty());
    EXPECT_EQ(people->FindFirst([](const PeopleController&) { return true; }), nullptr);
    // The ids are deliberately out of numeric order. Walking them in order of registration gives 7
    // and 5 for the first filter, and 3 before 5 for the second.
    for (const int id : {7, 3, 5}) people->Spawn(id, "client");
    std::vector<int> ids;
    for (const auto& p : people->Find([](const PeopleController& p) { return p.Id() != 3; }))
        ids.push_back(p->Id());
    EXPECT_EQ(ids, (std::vector<int>{7, 5}));
    EXPECT_EQ(people->FindFirst([](const PeopleController& p) { return p.Id() < 6; })->Id(), 3);
}

TEST_F(PeopleSystemTest, SpawnInWorldGivesAViewOnceWithTheIdInItsMachine) {
    const auto person = SpawnPerson(4);
    ASSERT_NE(ViewOf(*person), nullptr);
    // The machine needs its person's id as a variable, because actions such as PeopleDespawn find
    // their person by it.
    EXPECT_EQ(person->Fsm()->GetInt("PeopleId"), 4);
    EXPECT_TRUE(person->Fsm()->IsEnabled());
    EXPECT_TRUE(ViewOf(*person)->gameObject()->activeSelf());
    person->SpawnInWorld();
    // The second SpawnInWorld finds a view already there and does not ask the pool.
    EXPECT_EQ(std::count(pool->calls.begin(), pool->calls.end(), "spawn walker"), 1);
}

TEST_F(PeopleSystemTest, APersonWithoutAViewStaysRegisteredAndTriesThePoolAgain) {
    platform::LogCapture log;
    pool->empty = true;
    const auto person = SpawnPerson(3);
    EXPECT_TRUE(log.Contains("Failed to spawn people 3 of type walker using the pool"));
    EXPECT_EQ(person->BaseView().Get(), nullptr);
    person->SendEvent("GO");  // nothing to send to
    Frame(0.1f);
    // A person without a view is still ticked with the others.
    EXPECT_EQ(person->ticks, 1);

    people->Despawn(3);  // never had a view: the pool is not asked to take one back
    EXPECT_EQ(std::count(pool->calls.begin(), pool->calls.end(), "despawn"), 0);
    EXPECT_EQ(people->Find(3), nullptr);
}

TEST_F(PeopleSystemTest, DespawnOutOfTheWorldReturnsTheViewAndDisablesTheMachine) {
    const auto person = SpawnPerson(1);
    // The pointer stays usable after the despawn, since the pool keeps the view and only
    // deactivates it.
    auto* view = ViewOf(*person);
    person->DespawnFromWorld();
    EXPECT_EQ(person->BaseView().Get(), nullptr);
    EXPECT_FALSE(view->gameObject()->activeSelf());
    EXPECT_FALSE(view->fsm->IsEnabled());
    person->SpawnInWorld();
    EXPECT_EQ(ViewOf(*person), view);  // the pool's oldest free view
}

TEST_F(PeopleSystemTest, APersonDespawnedByItsOwnMachineLeavesThePassWhichGoesOn) {
    const auto a = SpawnPerson(1);
    auto b = SpawnPerson(2);
    const auto c = SpawnPerson(3);
    std::shared_ptr<CountingController> late;
    // The lambda captures by reference, so "late" is set from inside the pass. The guard keeps
    // later ticks from spawning again.
    a->onTick = [&] {
        if (!late) late = SpawnPerson(4);  // spawned during the pass: first ticked by the next one
    };
    std::weak_ptr<PeopleController> weakB = b;
    // The person's machine sees the bool on its next step and runs PeopleDespawn on its own id, in
    // the middle of its own tick.
    b->Fsm()->SetBool("Leave", true);
    // Without this reset the test would keep the person alive and "weakB" could not expire.
    b.reset();

    Frame(0.1f);
    EXPECT_EQ(people->Find(2), nullptr);
    EXPECT_TRUE(weakB.expired());  // destroyed once the pass was over
    EXPECT_EQ(a->ticks, 1);
    EXPECT_EQ(c->ticks, 1);
    EXPECT_EQ(late->ticks, 0);
    Frame(0.1f);
    EXPECT_EQ(late->ticks, 1);
}

TEST_F(PeopleSystemTest, APersonDespawnedByAnotherDuringThePassIsSkippedEvenWhenItsIdIsTakenAgain) {
    const auto a = SpawnPerson(1);
    const auto b = SpawnPerson(2);
    const auto c = SpawnPerson(3);
    std::shared_ptr<CountingController> reborn;
    // Person 1 is ticked first, so 3 is removed and replaced before the pass reaches it. The pass
    // therefore has to tell people apart by object, as the id alone would lead it to the new
    // person.
    a->onTick = [&] {
        if (reborn) return;
        people->Despawn(3);
        reborn = SpawnPerson(3);  // the freed id, a new person: first ticked by the next pass
    };

    Frame(0.1f);
    EXPECT_EQ(a->ticks, 1);
    EXPECT_EQ(b->ticks, 1);
    EXPECT_EQ(c->ticks, 0);
    ASSERT_NE(reborn, nullptr);
    // The test still holds "c", so the new person cannot have been given the same address.
    EXPECT_NE(reborn, c);
    EXPECT_EQ(reborn->ticks, 0);
    Frame(0.1f);
    EXPECT_EQ(reborn->ticks, 1);
    EXPECT_EQ(c->ticks, 0);
}

TEST_F(PeopleSystemTest, DisposeReturnsEveryViewBeforeThePoolGoes) {
    SpawnPerson(1);
    SpawnPerson(2);
    people->Spawn(3, "client");
    pool->calls.clear();
    people->Dispose();
    // Person 3 was registered without a view, so three people give two despawns. "dispose" comes
    // last because the views have to go back while the pool still works.
    EXPECT_EQ(pool->calls, (std::vector<std::string>{"despawn", "despawn", "dispose"}));
    EXPECT_EQ(people->Count(), 0u);
}

}  // namespace
}  // namespace modules::people::test

namespace modules::people::test {
namespace {

TEST_F(PeopleSystemTest, TheDefaultPoolIgnoresAViewItDidNotHandOut) {
    auto object = engine.world().CreateGameObject("Stranger");
    auto stranger = object->AddComponent<PeopleDefaultView>();
    platform::LogCapture log;
    const auto person = SpawnPerson(1);
    // The stranger reports to person 1's navigation. If the pool took it back and cut that link,
    // the error sent below would not reach the log under ID 1.
    stranger->ListenToNavigationEvents(person->Navigation());
    pool->inner->Despawn(stranger);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(object->parent().Get(), nullptr);
    stranger->OnNavigationError("still heard");  // its listener was left alone
    EXPECT_TRUE(log.ContainsSubstring("people with ID 1\nError:still heard"));
    auto* own = ViewOf(*person);
    // For comparison, a view this pool did hand out is deactivated. The call goes to the inner
    // pool, past the recording one.
    pool->inner->Despawn(person->BaseView());
    EXPECT_FALSE(own->gameObject()->activeSelf());
}

}  // namespace
}  // namespace modules::people::test
