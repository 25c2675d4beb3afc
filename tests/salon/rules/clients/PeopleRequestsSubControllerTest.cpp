/*
 * Checks how a client's hair and beard requests are picked, which request becomes the current one,
 * and how a client and an employee are tied and released. Tests that need a certain outcome look
 * for a server second whose seeded draws fall in the wanted range, set the fake clock to it, then
 * build a client and generate its requests. The styles added to the rig set the chances, since a
 * kind's chance is its share of the available styles. The clock has to be set before
 * GenerateRequests. The employee test needs real clients and employees, so it uses ClientsRig
 * instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/log/LogCapture.h"
#include "salon/rules/clients/ClientsFakes.h"
#include "salon/rules/clients/ClientsRig.h"
#include "salon/rules/clients/PeopleRequestsSubController.h"
#include "salon/rules/employees/EmployeeClientsAttendedSubController.h"

namespace salon::rules {
namespace {

using clienttest::Bonuses;
using Styles = clienttest::StylesTable;

// The first three numbers of a generator seeded from one server second, in drawing order. d1 is
// held against the beard chance, d2 against the hair chance, and d3 decides when both miss. The
// hair category cases are built on d1 as well.
struct Draws {
    double d1, d2, d3;
};

// The first server second from a fixed start whose seeded draws satisfy the test.
int SecondWhere(const std::function<bool(const Draws&)>& wanted) {
    // The scan covers 100,000 seconds and stops at the first match, so the same condition yields
    // the same second on every run.
    for (int second = 1'700'000'000; second < 1'700'100'000; ++second) {
        // A fresh generator for each second keeps the draws equal to those of a client that seeds
        // itself from that second.
        auto generator = platform::Random::FromWholeSeconds(second);
        Draws draws{};
        // The order of these three calls is part of the contract: swapping two of them would pair
        // the conditions with the wrong draws.
        draws.d1 = generator.NextDouble();
        draws.d2 = generator.NextDouble();
        draws.d3 = generator.NextDouble();
        if (wanted(draws)) return second;
    }
    // ADD_FAILURE records the failure without ending the test, so the caller carries on with
    // second 0 and may report further mismatches that mean nothing.
    ADD_FAILURE() << "no second found";
    return 0;
}

// Holds the fakes behind shared pointers, so a change to the styles, bonuses or clock made after
// Client() still reaches the clients already built.
struct RequestsRig {
    std::shared_ptr<Styles> styles = std::make_shared<Styles>();
    std::shared_ptr<Bonuses> bonuses = std::make_shared<Bonuses>();
    std::shared_ptr<salontest::ServerClock> clock = std::make_shared<salontest::ServerClock>();

    // globalSeed seeds the client's shared generator, which is separate from the one seeded by the
    // server second. The owning controller is an empty weak pointer, so these tests run the
    // requests without a client around them.
    std::shared_ptr<PeopleRequestsSubController> Client(std::uint32_t globalSeed = 1) {
        auto requests = std::make_shared<PeopleRequestsSubController>(
            std::weak_ptr<ClientController>(),
            PeopleRequestsSubController::Services{styles, bonuses, clock,
                                                  std::make_shared<platform::Random>(globalSeed)});
        requests->Initialize();
        return requests;
    }

    // Keeps the order of AllRequests, which is why the expected lists name Hair before Beard.
    std::vector<eStyleType> Kinds(const PeopleRequestsSubController& requests) {
        std::vector<eStyleType> kinds;
        for (const auto& [type, request] : requests.AllRequests()) kinds.push_back(type);
        return kinds;
    }
};

TEST(PeopleRequestsTest, ThreeHairAndOneBeardStylesChooseTheKindsFromTwoOrThreeSeededDraws) {
    using T = eStyleType;
    // The five conditions cover every combination of draws and do not overlap. For example d1 =
    // 0.6 and d2 = 0.9 miss both chances, so d3 decides: 0.7 gives hair, while exactly 0.5 gives
    // beard.
    struct Case {
        const char* name;
        std::function<bool(const Draws&)> draws;
        std::vector<T> kinds;
    };
    // pHair = 0.75, pBeard = 0.25.
    const std::vector<Case> cases = {
        {"d1 0.1, d2 0.5: hair and beard",
         [](const Draws& d) { return d.d2 < 0.75 && d.d1 < 0.25; },
         {T::Hair, T::Beard}},
        {"d2 below pHair only: hair", [](const Draws& d) { return d.d2 < 0.75 && d.d1 >= 0.25; }, {T::Hair}},
        {"d1 below pBeard only: beard",
         [](const Draws& d) { return d.d2 >= 0.75 && d.d1 < 0.25; },
         {T::Beard}},
        {"d1 0.6, d2 0.9, d3 above 0.5: hair",
         [](const Draws& d) { return d.d2 >= 0.75 && d.d1 >= 0.25 && d.d3 > 0.5; },
         {T::Hair}},
        {"d1 0.6, d2 0.9, d3 at most 0.5: beard",
         [](const Draws& d) { return d.d2 >= 0.75 && d.d1 >= 0.25 && d.d3 <= 0.5; },
         {T::Beard}},
    };
    RequestsRig rig;
    // Three hair styles and one beard style give 3 / 4 = 0.75 and 1 / 4 = 0.25, the limits used in
    // the conditions above.
    for (int i = 0; i < 3; ++i) rig.styles->Add(T::Hair, "Basic", true);
    rig.styles->Add(T::Beard, "Basic", true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rig.clock->now = SecondWhere(c.draws);
        // A new client per case keeps the requests of the previous case out of the comparison.
        const auto requests = rig.Client();
        requests->GenerateRequests();
        EXPECT_EQ(rig.Kinds(*requests), c.kinds);
        // Only a client with both kinds can show that the hair and beard requests share one
        // colour.
        if (c.kinds.size() == 2) {
            EXPECT_EQ(requests->GetHairRequest()->StyleColor(), requests->GetBeardRequest()->StyleColor());
        }
    }
}

// Only the hair request is examined. A d1 below 0.2 also brings a beard request, which does not
// disturb the check.
TEST(PeopleRequestsTest, CategoryChancesGrowWithTheClientGenerationBonus) {
    struct Case {
        const char* name;
        float elaboratedBonus;
        // Limits on the draw that decides the category. With no bonus 0.3 is not below 0.25, so
        // the result is Advanced; a bonus of 1 must let the same 0.3 pass as Elaborated.
        std::function<bool(double)> d1;
        eStyleCategory category;
    };
    // Hair: one elaborated of four (chance 0.25), three advanced (chance 0.75); one beard keeps pHair at 0.8.
    const std::vector<Case> cases = {
        {"below 0.25 without bonus", 0, [](double d) { return d < 0.25; }, eStyleCategory::Elaborated},
        {"0.25 to 0.5 without bonus falls to advanced", 0, [](double d) { return d >= 0.25 && d < 0.5; },
         eStyleCategory::Advanced},
        {"0.25 to 0.5 with bonus 1", 1, [](double d) { return d >= 0.25 && d < 0.5; },
         eStyleCategory::Elaborated},
        {"a chance of 1 always passes", 3, [](double d) { return d > 0.98; }, eStyleCategory::Elaborated},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rig is rebuilt for each case, otherwise styles would pile up and shift the chances,
        // and the bonus would carry over.
        RequestsRig rig;
        rig.styles->Add(eStyleType::Hair, "Elaborated", true);
        for (int i = 0; i < 3; ++i) rig.styles->Add(eStyleType::Hair, "Advanced", true);
        rig.styles->Add(eStyleType::Beard, "Basic", true);
        rig.bonuses->generation[eUpgradeSubSystemType::Elaborated] = c.elaboratedBonus;
        // d2 below 0.8 guarantees a hair request, because four of the five styles are hair.
        // Without it some seconds would give a beard only.
        rig.clock->now = SecondWhere([&](const Draws& d) { return c.d1(d.d1) && d.d2 < 0.8; });
        const auto requests = rig.Client();
        requests->GenerateRequests();
        // The next line dereferences the request, so a missing one has to end the test here.
        ASSERT_NE(requests->GetHairRequest(), nullptr);
        EXPECT_EQ(requests->GetHairRequest()->Style()->Category(), c.category);
    }
}

// Compares three clients per second over 40 seconds: two with equal shared generators and one with
// a different seed.
TEST(PeopleRequestsTest, ClientsOfTheSameServerSecondGetTheSameKindsAndCategoryOutcomes) {
    RequestsRig rig;
    rig.styles->Add(eStyleType::Hair, "Basic", true);
    rig.styles->Add(eStyleType::Hair, "Advanced", true);
    rig.styles->Add(eStyleType::Hair, "Elaborated", true);
    rig.styles->Add(eStyleType::Beard, "Basic", true);
    rig.styles->Add(eStyleType::Beard, "Elaborated", true);
    // Each pair of kind and category is added once, so the style a client receives also tells
    // which category it got.
    const auto styleIds = [](const PeopleRequestsSubController& requests) {
        std::vector<std::string> ids;
        for (const auto& [type, request] : requests.AllRequests()) ids.push_back(request->Style()->ID());
        return ids;
    };
    std::vector<std::vector<eStyleType>> kindsSeen;
    for (int second = 1'760'000'000; second < 1'760'000'040; ++second) {
        // The three clients read the same clock, so one assignment puts them all in the same
        // second.
        rig.clock->now = second;
        // The same shared-generator state: every choice repeats, so no seeded state carries over.
        const auto first = rig.Client(11);
        const auto twin = rig.Client(11);
        // Another shared-generator state: the kinds still repeat.
        const auto other = rig.Client(97);
        first->GenerateRequests();
        twin->GenerateRequests();
        other->GenerateRequests();
        EXPECT_EQ(styleIds(*first), styleIds(*twin)) << second;
        EXPECT_EQ(rig.Kinds(*first), rig.Kinds(*other)) << second;
        kindsSeen.push_back(rig.Kinds(*first));
    }
    // The seconds do differ among themselves.
    EXPECT_NE(std::count(kindsSeen.begin(), kindsSeen.end(), kindsSeen.front()),
              static_cast<long>(kindsSeen.size()));
}

// No second is searched for here: with one kind or none available the outcome must not depend on
// the draws.
TEST(PeopleRequestsTest, OneKindAvailableGivesOneRequestAndNoneAvailableGivesNoneWithALogLine) {
    RequestsRig onlyHair;
    onlyHair.styles->Add(eStyleType::Hair, "Basic", true);
    onlyHair.styles->Add(eStyleType::Beard, "Basic", false, 1000);  // not affordable: unavailable
    auto requests = onlyHair.Client();
    requests->GenerateRequests();
    EXPECT_EQ(onlyHair.Kinds(*requests), std::vector<eStyleType>{eStyleType::Hair});

    RequestsRig onlyBeard;
    onlyBeard.styles->Add(eStyleType::Beard, "Basic", true);
    requests = onlyBeard.Client();
    requests->GenerateRequests();
    EXPECT_EQ(onlyBeard.Kinds(*requests), std::vector<eStyleType>{eStyleType::Beard});

    RequestsRig none;
    none.styles->Add(eStyleType::Hair, "Basic", false, 1000);
    requests = none.Client();
    // Created after the client is built, so the single expected entry can only come from
    // GenerateRequests.
    platform::LogCapture capture;
    requests->GenerateRequests();
    EXPECT_TRUE(requests->AllRequests().empty());
    EXPECT_EQ(capture.Entries().size(), 1u);
    EXPECT_TRUE(capture.ContainsSubstring("#Clients# No hair or beard style is available"));
    // With no requests the highest category falls back to Basic.
    EXPECT_EQ(requests->HighestCategoryFromRequests(), eStyleCategory::Basic);
}

TEST(PeopleRequestsTest, CurrentRequestSkipsLockedOrFulfilledAndUnattendedLooksOnlyAtTheAttendedFlag) {
    RequestsRig rig;
    const auto lockedHair = rig.styles->Add(eStyleType::Hair, "Advanced");  // available, not yet unlocked
    rig.styles->Add(eStyleType::Beard, "Elaborated", true);
    // One hair and one beard style give each kind a chance of 0.5, so both draws below 0.5 produce
    // both requests.
    rig.clock->now = SecondWhere([](const Draws& d) { return d.d2 < 0.5 && d.d1 < 0.5; });
    const auto requests = rig.Client();
    requests->GenerateRequests();
    ASSERT_EQ(rig.Kinds(*requests), (std::vector<eStyleType>{eStyleType::Hair, eStyleType::Beard}));
    const auto hair = requests->GetHairRequest();
    const auto beard = requests->GetBeardRequest();
    EXPECT_FALSE(hair->CanBeFulfilled());
    EXPECT_EQ(requests->HighestCategoryFromRequests(), eStyleCategory::Elaborated);

    // Hair comes first in order but is still locked, so the choice passes on to beard.
    requests->SetUnfulfilledRequestAsCurrent();
    EXPECT_EQ(requests->CurrentRequest(), beard);
    beard->IsRequestFulfilled = true;
    requests->SetUnfulfilledRequestAsCurrent();
    // When nothing qualifies the current request is cleared; the earlier choice of beard does not
    // linger.
    EXPECT_EQ(requests->CurrentRequest(), nullptr);
    // Raising the style to level 0 unlocks it. The existing request picks this up without being
    // generated again, so fulfilment is judged at the time of the call.
    lockedHair->Model()->SetLevel(0);
    requests->SetUnfulfilledRequestAsCurrent();
    EXPECT_EQ(requests->CurrentRequest(), hair);

    hair->IsRequestFulfilled = true;  // fulfilled but not attended still counts as unattended
    requests->SetUnattendedRequestAsCurrent();
    EXPECT_EQ(requests->CurrentRequest(), hair);
    hair->IsRequestAttended = true;
    requests->SetUnattendedRequestAsCurrent();
    // With hair attended the choice moves to beard, although beard was already fulfilled above.
    EXPECT_EQ(requests->CurrentRequest(), beard);
    beard->IsRequestAttended = true;
    requests->SetUnattendedRequestAsCurrent();
    EXPECT_EQ(requests->CurrentRequest(), nullptr);
}

// The link has two ends, the client's attending employee and the employee's current client, and
// they can disagree once the employee moves on.
TEST(PeopleRequestsTest, AnEmployeeLetsGoOfAClientOnlyWhileItIsStillItsCurrentOne) {
    clienttest::ClientsRig rig;
    const auto first = rig.Client(false);
    const auto second = rig.Client(false);
    const auto employee = rig.Employee();
    first->Requests()->AssignEmployee(employee);
    EXPECT_EQ(first->Requests()->EmployeeAttending(), employee);
    EXPECT_EQ(employee->ClientsAttended()->CurrentClient(), first);

    // The employee now points to the second client while the first client still names the
    // employee. Releasing the first must clear only its own end, or the second would lose its
    // employee's attention.
    second->Requests()->AssignEmployee(employee);
    first->Requests()->UnassignEmployee();
    EXPECT_EQ(first->Requests()->EmployeeAttending(), nullptr);
    EXPECT_EQ(employee->ClientsAttended()->CurrentClient(), second) << "it serves the second client now";

    second->Requests()->UnassignEmployee();
    EXPECT_EQ(employee->ClientsAttended()->CurrentClient(), nullptr);
    second->Requests()->UnassignEmployee();  // nobody attending: nothing happens
    EXPECT_EQ(second->Requests()->EmployeeAttending(), nullptr);
}

}  // namespace
}  // namespace salon::rules
