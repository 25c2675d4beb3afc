/*
 * Fills a clan record from JSON twice and reads it through the wrapper tied to it. The wrapper is
 * associated once, before the first read, so each later change has to show through the shared
 * record.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/json/IJsonSystemJson.h"
#include "framework_extras/TemplateServerRig.h"
#include "framework_extras/clans/Clan.h"
#include "framework_extras/clans/ClanDynamicModel.h"

namespace framework_extras::clans {
namespace {

// Keeps the order in which Members() yields them, so comparing the result checks the order as well
// as the content.
std::vector<std::string> MemberIds(const IClan& clan) {
    std::vector<std::string> ids;
    for (const auto& member : clan.Members()) ids.push_back(member->Id());
    return ids;
}

TEST(ClanRecords, TheWrapperReadsItsRecordAsRepliesLeaveIt) {
    const auto json = templatetest::ClanJsonSystem();
    auto record = std::make_shared<ClanDynamicModel>();
    Clan clan;
    clan.AssociateWith(record);
    ASSERT_TRUE(json->PopulateObject(
        R"({"id":"c1","name":"Wolves","leaderId":"u2","score":40,"visuals":{"flag":"red"},)"
        R"("members":{"u3":{"Id":"u3","nick":"Cy"},"u1":{"Id":"u1"},"u2":{"Id":"u2","level":7}}})",
        *record));
    EXPECT_EQ(clan.Name(), "Wolves");
    EXPECT_EQ(clan.Score(), 40);
    // The ids are deliberately unsorted in the reply: a container ordered by key would give u1,
    // u2, u3 here.
    EXPECT_EQ(MemberIds(clan), (std::vector<std::string>{"u3", "u1", "u2"})) << "in the server's order";
    ASSERT_NE(clan.Leader(), nullptr);
    EXPECT_EQ(clan.Leader()->level(), 7);
    EXPECT_EQ(clan.GetVisualValue("flag"), "red");
    EXPECT_EQ(clan.GetVisualValue("badge"), std::nullopt) << "none, not empty text";

    // A later reply with fewer members replaces the list; fields it lacks stay.
    ASSERT_TRUE(json->PopulateObject(R"({"leaderId":"u9","members":{"u1":{"Id":"u1"}}})", *record));
    EXPECT_EQ(MemberIds(clan), std::vector<std::string>{"u1"});
    EXPECT_EQ(clan.Name(), "Wolves");
    // LeaderId still returns the stored u9, but Leader looks it up among the members, where only
    // u1 is left.
    EXPECT_EQ(clan.Leader(), nullptr) << "the leader id names no member";
    EXPECT_EQ(clan.LeaderId(), "u9");

    clan.SetName("Bears");
    EXPECT_EQ(record->name, "Bears") << "writes go to the record";
}

}  // namespace
}  // namespace framework_extras::clans
