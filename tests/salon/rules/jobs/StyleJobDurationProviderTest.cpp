/*
 * Checks how long a styling job takes at a chair, and what the provider falls back to when the
 * client, the request or the chair itself is absent. StyleJob seats an employee and a client with
 * a style request, and its fakes supply the people lookup, the time bonus and the shampoo bonus.
 * The provider also remembers whom it found on its last query, so the order of calls in the second
 * test matters.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "../zones/SalonZoneFakes.h"
#include "modules/people/Primary/IPeopleSystem.h"
#include "salon/rules/clients/ClientRequestModel.h"
#include "salon/rules/clients/ClientsFakes.h"
#include "salon/rules/clients/ClientsRig.h"
#include "salon/rules/clients/PeopleRequestsSubController.h"
#include "salon/rules/jobs/StyleJobDurationProvider.h"
#include "salon/rules/styles/StyleFakes.h"

namespace salontest {
namespace {

// Hands out the people it holds by id.
struct People : modules::people::Primary::IPeopleSystem {
    // Client and employee share this map, so their ids must differ; otherwise the later entry
    // would replace the earlier one.
    std::map<int, std::shared_ptr<modules::people::PeopleController>> byId;
    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}
    int GenerateUniqueId() const override { return 0; }
    std::shared_ptr<modules::people::PeopleController> Spawn(int, const std::string&) override {
        return nullptr;
    }
    void Despawn(int) override {}
    std::shared_ptr<modules::people::PeopleController> Find(int id) const override {
        return byId.contains(id) ? byId.at(id) : nullptr;
    }
    std::vector<std::shared_ptr<modules::people::PeopleController>> Find(const Filter&) const override {
        return {};
    }
    std::shared_ptr<modules::people::PeopleController> FindFirst(const Filter&) const override {
        return nullptr;
    }
};

// A time bonus of its own; remembers what it was asked about.
struct TimeBonus : clienttest::Bonuses {
    float time = 0;
    // Mutable because the query that records them is const. The pointers are kept for comparison
    // and own nothing.
    mutable const UpgradeableZoneController* chair = nullptr;
    mutable const EmployeeController* employee = nullptr;
    float GetStyleBonus(const StyleController&, const UpgradeableZoneController* c,
                        const EmployeeController* e, eUpgradeResourceType resource) const override {
        chair = c;
        employee = e;
        // Other resources get zero, so a provider asking for the wrong one would show up as a
        // missing reduction.
        return resource == eUpgradeResourceType::Time ? time : 0.0f;
    }
};

// A chair with a client asking for a style of base time 20 s (speed bonus 0 / 0.25 / 0.5 at levels 0-2)
// and the employee serving it; the city's shampoo bonus is 0.2.
struct StyleJob {
    SalonRig zones;
    clienttest::ClientsRig clients;
    styletest::StylesRig styles;
    std::shared_ptr<People> people = std::make_shared<People>();
    std::shared_ptr<TimeBonus> bonus = std::make_shared<TimeBonus>();
    std::shared_ptr<UpgradeableZoneController> chair;
    std::shared_ptr<ClientController> client = clients.Client(false);
    std::shared_ptr<EmployeeController> employee = clients.Employee();
    std::shared_ptr<StyleController> style = styles.Controller(styles.records->Add("Hair_01", "Hair"));
    // Built last, since it takes the bonus and people objects declared above. The shampoo bonus is
    // passed as a callable rather than as a number.
    StyleJobDurationProvider durations{bonus, people, [] { return 0.2f; }};

    StyleJob() {
        auto record = SalonRig::Record("B_CHAIR_CUT_1");
        // 7 s differs from every style time used below, so a result of 7 can be recognised as the
        // plain zone time.
        record->jobDuration = {7};
        chair = zones.Make<UpgradeableZoneController>("chair", record);
        chair->model()->level = 1;
        people->byId[client->Id()] = client;
        people->byId[employee->Id()] = employee;
        client->Requests()->SetCurrentRequest(
            std::make_shared<ClientRequestModel>(style, eStyleColorType::Brown));
        // The chair stores ids; the provider gets from them to the actual people through the
        // lookup filled above.
        chair->AssignedPeople()->AssignPeople(employee->Id());
        chair->AssignedPeople()->AssignPeople(client->Id());
    }
};

struct DurationCase {
    const char* name;
    int styleLevel;
    float timeBonus;
    bool shampoo;
    float seconds;
};

TEST(StyleJobDurationProviderTest, TheStyleTimeFallsWithItsLevelTheBonusesAndTheShampoo) {
    // The expected time is base x (1 - speed) x (1 - time bonus - shampoo), not below 0. For the
    // first row, 20 x 0.75 is 15 and 15 x 0.7 is 10.5. In the third row the last factor would be
    // -0.2, which has to end as 0 and not as -3 s.
    const std::vector<DurationCase> cases = {
        {"15 s x (1 - 0.1 - 0.2) after a shampoo", 1, 0.1f, true, 10.5f},
        {"15 s x (1 - 0.1) without one", 1, 0.1f, false, 13.5f},
        {"a total bonus of 1.2 gives 0", 1, 1.0f, true, 0.0f},
        {"a bonus of exactly 1 gives 0", 1, 0.8f, true, 0.0f},
        {"a locked style takes its base time", -1, 0.0f, false, 20.0f},
        {"the last level: 20 s x 0.5 x 0.9", 2, 0.1f, false, 9.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new job per row keeps the level, bonus and shampoo flag of one row out of the next.
        StyleJob job;
        job.style->Model()->SetLevel(c.styleLevel);
        job.bonus->time = c.timeBonus;
        job.client->Requests()->HasUsedShampooChair = c.shampoo;
        EXPECT_FLOAT_EQ(job.durations.GetStyleJobDuration(job.chair.get()), c.seconds);
        // The bonus must be asked about this very chair and the employee assigned to it, not just
        // return the right number.
        EXPECT_EQ(job.bonus->chair, job.chair.get());
        EXPECT_EQ(job.bonus->employee, job.employee.get());
    }
}

TEST(StyleJobDurationProviderTest, AChairWithoutItsClientTakesThePlainZoneTimeNeverThePreviousClients) {
    StyleJob job;
    job.style->Model()->SetLevel(1);
    // This first query makes the provider remember the client, which the empty chair below must
    // then clear.
    EXPECT_FLOAT_EQ(job.durations.GetStyleJobDuration(job.chair.get()), 15.0f);
    EXPECT_EQ(job.durations.ClientAttending(), job.client);

    auto record = SalonRig::Record("B_CHAIR_CUT_2");
    record->jobDuration = {7};
    const auto empty = job.zones.Make<UpgradeableZoneController>("empty", record);
    empty->model()->level = 1;
    // Nobody is assigned here, so the zone's own 7 s apply instead of the 15 s of the style seen
    // just before.
    EXPECT_FLOAT_EQ(job.durations.GetStyleJobDuration(empty.get()), 7.0f);
    EXPECT_EQ(job.durations.ClientAttending(), nullptr);
    EXPECT_EQ(job.durations.EmployeeAttending(), job.employee) << "the employee of the last request stays";

    EXPECT_FLOAT_EQ(job.durations.GetStyleJobDuration(nullptr), 0.0f);
    // The client stays assigned to the chair; with the request gone there is no style to time, so
    // the zone time applies again.
    job.client->Requests()->SetCurrentRequest(nullptr);
    EXPECT_FLOAT_EQ(job.durations.GetStyleJobDuration(job.chair.get()), 7.0f) << "no request, no style";
}

}  // namespace
}  // namespace salontest
