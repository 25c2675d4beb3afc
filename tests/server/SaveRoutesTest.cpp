/*
 * Stores two saves for one player and reads the later one back through the load call and through
 * both bucket trees, expecting identical bytes each time. A second player with no saves shows that
 * lookups are kept per user.
 */
#include <gtest/gtest.h>

#include <string>

#include "ServerRig.h"

using servertest::Json;
using servertest::Outcome;
using servertest::ServerRig;

namespace {

// The bucket address of a save copy with the entry point "index".
std::string CopyPath(const std::string& tree, const std::string& id, const std::string& name) {
    // Skips five characters, the length of "index", so abcde12345 yields 12345. The id must have
    // at least five characters, or substr throws.
    const std::string s = id.substr(5);
    return "/bucket/index/" + tree + "/" + s.substr(0, 1) + "/" + s.substr(0, 2) + "/" + s.substr(0, 3) +
           "/" + s.substr(0, 4) + "/" + id + "/" + name;
}

}  // namespace

TEST(SaveRoutes, TheLastSaveIsServedByteExactByLoadDataAndBothBucketTrees) {
    ServerRig rig;
    ASSERT_TRUE(rig.Started()) << rig.Server().Error();
    const auto account = rig.Register();
    const auto other = rig.Register();
    std::string body = "eJzLSM3JyVcozy/KSQEAGgQEXQ==+/";
    // The explicit length of 5 matters, because without it the constructor would stop at the
    // leading NUL and append nothing.
    body += std::string("\0\x01 \xc3\xa9", 5);  // stored opaque: a NUL and non-ASCII text come back as sent

    ASSERT_EQ(Outcome(rig.Call(account, "Save/SaveData",
                               {{"data_time", "1700000001"}, {"data_name", "Save"}, {"body", "first"}})),
              "1/99");
    // One second later than the first save and under the same name, so it takes that save's place.
    const Json saved = rig.Call(account, "Save/SaveData",
                                {{"data_time", "1700000002"}, {"data_name", "Save"}, {"body", body}});
    ASSERT_EQ(Outcome(saved), "1/99");

    EXPECT_EQ(rig.Call(account, "Save/LoadData", {{"data_name", "Save"}})["body"], body);
    for (const char* tree : {"user_data", "test_user_data"}) {
        SCOPED_TRACE(tree);
        const auto copy = rig.Get(CopyPath(tree, account.id, "Save"));
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->status, 200);
        EXPECT_EQ(copy->body, body);
    }

    // Another user's saves are their own.
    EXPECT_EQ(Outcome(rig.Call(other, "Save/LoadData", {{"data_name", "Save"}})), "2/99");
    // The address is well formed but this user has stored nothing, so it answers 404.
    EXPECT_EQ(rig.Get(CopyPath("user_data", other.id, "Save"))->status, 404);
    EXPECT_EQ(Outcome(rig.Call(account, "Save/LoadData", {{"data_name", "Other"}})), "2/99");
    // The time was sent as text and comes back as a number, taken from the later save.
    EXPECT_EQ(rig.Post("User/Login", {{"id_user", account.id}})["player"]["data_save_time"], 1700000002);
}
