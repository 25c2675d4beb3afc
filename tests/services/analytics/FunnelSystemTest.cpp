/*
 * Tests the lookup of a user's funnel name by index and the reading of the name list from JSON.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "services/analytics/FunnelSystem.h"

namespace services::analytics {
namespace {

// Three names make 0 to 2 the valid indices. Both 3 and -1 must give no funnel and an empty name
// instead of reading outside the list.
TEST(FunnelSystem, NamesTheFunnelOnlyWithinTheList) {
    auto settings = std::make_shared<FunnelSettings>(FunnelSettings{{"organic", "paid", "social"}});
    auto user = std::make_shared<data::account::UserModel>();
    FunnelSystem funnels(settings, user);
    const struct {
        int funnel;
        bool has;
        std::string name;
    } cases[] = {{2, true, "social"}, {0, true, "organic"}, {3, false, ""}, {-1, false, ""}};
    for (const auto& c : cases) {
        user->funnel = c.funnel;  // read afresh on every call
        EXPECT_EQ(funnels.HasFunnel(), c.has) << c.funnel;
        EXPECT_EQ(funnels.FunnelId(), c.name) << c.funnel;
    }
}

// One entry that is not a string empties the whole list, so {"a", 3} does not keep "a". A bare
// string in place of the array is refused too.
TEST(FunnelSettings, ReadsTheNamesAndRefusesAnythingElse) {
    EXPECT_EQ(FunnelSettings::FromJson({{"funnelNames", {"a", "b"}}}).funnelNames,
              (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(FunnelSettings::FromJson({{"funnelNames", {"a", 3}}}).funnelNames.empty());
    EXPECT_TRUE(FunnelSettings::FromJson({{"funnelNames", "a"}}).funnelNames.empty());
}

}  // namespace
}  // namespace services::analytics
