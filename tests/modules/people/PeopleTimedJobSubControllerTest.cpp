/*
 * Takes a two-second timed job on a spawned person from start to finish and checks what its view
 * is told and where it stands. JobViews hands the same JobView to the controller, so the test can
 * read the lines and the position the job gave it. The job advances through the sub-controller's
 * Tick, while the delayed return of the view runs on the world's frames.
 */
#include <gtest/gtest.h>

#include "modules/people/PeopleTestWorld.h"
#include "modules/people/PeopleTimedJobSubController.h"
#include "modules/timedjobs/TimedJobController.h"

namespace modules::people::test {
namespace {

using platform::Vector3;

struct JobView : timedjobs::Secondary::ITimedJobView {
    Vector3 position{};
    std::vector<std::string> shown;
    Vector3 Position() const override { return position; }
    void SetPosition(Vector3 p) override { position = p; }
    void ShowStart() override { shown.push_back("start"); }
    void ShowProgress(float) override {}
    void ShowFinish() override { shown.push_back("finish"); }
};

struct JobViews : timedjobs::Secondary::ITimedJobViewsPool {
    std::shared_ptr<JobView> view = std::make_shared<JobView>();
    // Views spawned and not yet despawned, so 0 at the end means the job gave its view back.
    int out = 0;
    std::shared_ptr<timedjobs::Secondary::ITimedJobView> Spawn() override {
        ++out;
        return view;
    }
    void Despawn(const std::shared_ptr<timedjobs::Secondary::ITimedJobView>&) override { --out; }
};

struct PeopleTimedJobTest : ::testing::Test, PeopleTestWorld {
    std::shared_ptr<JobViews> jobViews = std::make_shared<JobViews>();
};

TEST_F(PeopleTimedJobTest, TheJobViewFollowsThePersonAndLeavesASecondAfterTheJobEnds) {
    const auto person = SpawnPerson(1);
    auto* view = ViewOf(*person);
    view->SetPosition({1, 0, 2});
    const auto& jobs = person->TimedJob();
    auto job = std::make_shared<timedjobs::TimedJobController>(
        std::make_unique<timedjobs::TimedJobModel>(7, 2.0f, timedjobs::TimedJobEffects{}), nullptr, jobs,
        jobViews);
    jobs->StartJob(job);
    EXPECT_TRUE(jobs->IsWorkingOnJob());
    EXPECT_EQ(jobViews->view->shown.back(), "start");
    EXPECT_EQ(jobViews->view->position, (Vector3{1, 0, 2}));

    view->SetPosition({3, 0, 2});
    jobs->Tick(1);
    EXPECT_EQ(jobViews->view->position, (Vector3{3, 0, 2}));

    jobs->Tick(1);
    EXPECT_FALSE(jobs->IsWorkingOnJob());
    EXPECT_EQ(jobs->CurrentJob, nullptr);
    EXPECT_EQ(jobViews->view->shown.back(), "finish");
    // Nine frames of 0.1 s make 0.9 s, inside the second the view stays; three more make 1.2 s,
    // past it without resting on an exact float sum.
    Frames(9, 0.1f);
    EXPECT_EQ(jobViews->out, 1);
    Frames(3, 0.1f);
    EXPECT_EQ(jobViews->out, 0);
}

}  // namespace
}  // namespace modules::people::test
