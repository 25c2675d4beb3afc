/*
 * Feeds calls labelled by route into a WebCallDefaultScheduler and reads back the order in which
 * it hands them out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/server/WebCallDefaultScheduler.h"

using data::server::CallBase;
using data::server::WebCallDefaultScheduler;

namespace {

class PlainCall : public CallBase {
  public:
    PlainCall(std::string route, ePriority priority) {
        set_command(std::move(route));
        set_priority(priority);
    }
};

std::shared_ptr<CallBase> Make(const char* route, CallBase::ePriority p) {
    return std::make_shared<PlainCall>(route, p);
}

// Takes calls until the scheduler returns null, so it leaves the queue empty and the list shows
// the whole order.
std::vector<std::string> Drain(WebCallDefaultScheduler& s) {
    std::vector<std::string> out;
    while (auto call = s.GetNextCallToProcess()) out.push_back(call->command());
    return out;
}

}  // namespace

TEST(WebCallDefaultScheduler, UrgentBeforeNormalAndFirstInFirstOutWithinEach) {
    using P = CallBase::ePriority;
    WebCallDefaultScheduler s;
    EXPECT_EQ(s.GetNextCallToProcess(), nullptr);
    s.AddRequest(Make("n1", P::PRIORITY_NORMAL));
    s.AddRequest(Make("u1", P::PRIORITY_URGENT));
    s.AddRequest(Make("n2", P::PRIORITY_NORMAL));
    s.AddRequest(Make("u2", P::PRIORITY_URGENT));
    // Urgent calls overtake normal ones already waiting: u1 came after n1 and u2 after n2, yet
    // both leave first.
    EXPECT_EQ(Drain(s), (std::vector<std::string>{"u1", "u2", "n1", "n2"}));
}

TEST(WebCallDefaultScheduler, ClearDropsEverythingAndQueuesWorkAfterwards) {
    using P = CallBase::ePriority;
    WebCallDefaultScheduler s;
    s.AddRequest(Make("a", P::PRIORITY_NORMAL));
    s.AddRequest(Make("b", P::PRIORITY_URGENT));
    s.Clear();
    EXPECT_EQ(s.GetNextCallToProcess(), nullptr);
    // A call added after Clear must come out alone, which shows that neither a nor b lingered in
    // its queue.
    s.AddRequest(Make("c", P::PRIORITY_NORMAL));
    EXPECT_EQ(Drain(s), (std::vector<std::string>{"c"}));
}
