#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "modules/zones/ZoneLevelOverrideService.h"
#include "modules/zones/ZoneView.h"

namespace modules::zones {
namespace {

TEST(ZoneLevelOverrideServiceTest, VisualLevelsFollowThePairsAndKeepTheLastOffsetBeyondThem) {
    struct Case {
        std::vector<int> overrides;
        int level;
        std::string suffix;
    };
    const std::vector<Case> cases = {
        {{1, 1, 2}, 4, "03"},                                              // last pair 3 -> 2, plus one
        {{1, 1, 2}, 3, "02"}, {{1, 1, 2}, 2, "01"}, {{1, 1, 2}, 0, "00"},  // below the first pair
        {{1}, 1, "01"},                                                    // what an empty table becomes
        {{1}, 5, "05"},       {{3, 5}, 12, "15"},   {{}, 7, "07"},         // no pairs at all
    };
    for (const auto& c : cases) {
        ZoneLevelOverrideService service;
        service.Add(c.overrides);
        EXPECT_EQ(ZoneView::LevelSuffix(service.FindFinalLevel(c.level)), c.suffix)
            << "level " << c.level << " over " << c.overrides.size() << " pairs";
    }
}

TEST(ZoneLevelOverrideServiceTest, PairsStaySortedOnePerLevelAndGapsTakeThePreviousOffset) {
    ZoneLevelOverrideService service;
    service.Add(std::map<int, int>{{5, 3}, {1, 1}});
    service.Add(1, 2);  // replaces the pair of level 1
    EXPECT_EQ(service.levelOverrides(), (std::vector<ZoneLevelOverrideService::LevelSetup>{{1, 2}, {5, 3}}));
    EXPECT_EQ(service.FindFinalLevel(3), 4);  // inside: offset +1 of the pair of level 1
    EXPECT_EQ(service.FindFinalLevel(7), 5);  // beyond: offset -2 of the last pair
    EXPECT_FALSE(service.FindOverride(3).has_value());
    service.Remove(5);
    EXPECT_TRUE(service.IsBeyondRange(2));
    service.Clear();
    EXPECT_TRUE(service.IsBeyondRange(0));
    EXPECT_EQ(service.FindFinalLevel(9), 9);
}

}  // namespace
}  // namespace modules::zones
