/*
 * Exercises the account routes of a server that each test starts in its own rig, by posting JSON
 * and checking the decoded replies. Success or refusal is judged through a result/errorCode pair,
 * where 1/99 is the accepted case. Registration yields a user id and a session; login needs just
 * the id, while rig.Call sends a request as an account holding both. A login replaces the session,
 * so a test must carry the newest one forward. Time moves when a test changes rig.now, so crossing
 * midnight takes no waiting.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "ServerRig.h"
#include "platform/crypto/Digest.h"

using servertest::Json;
using servertest::ServerRig;

namespace {

// Folds the two status fields into one string, so a failed check shows both at once: result 2 with
// errorCode 11 reads "2/11". A missing field shows as -99 and so cannot pass for a real code.
std::string Outcome(const Json& reply) {
    return std::to_string(reply.value("result", -99)) + "/" + std::to_string(reply.value("errorCode", -99));
}

}  // namespace

TEST(AccountRoutes, RegistrationAnswersTheLoginReplyWithTheServedDocumentsChecksum) {
    ServerRig rig;
    ASSERT_TRUE(rig.Started()) << rig.Server().Error();
    const Json reply = rig.Post("User/Register", {{"device", "Pixel 7"}, {"lang", "EN"}, {"country", "ES"}});

    EXPECT_EQ(Outcome(reply), "1/99");
    const std::string id = reply["player"]["id_user"];
    // regex_match has to cover the whole string, so this also fixes the id's length at twelve.
    EXPECT_TRUE(std::regex_match(id, std::regex("[a-z0-9]{12}"))) << id;
    EXPECT_TRUE(std::regex_match(reply["session"].get<std::string>(), std::regex("[0-9a-f]{64}")));
    EXPECT_EQ(reply["time_reference"], servertest::kStartTime);
    EXPECT_EQ(reply["player"]["device"], "Pixel 7");
    EXPECT_EQ(reply["player"]["resources"], (Json{{"coins", 10}, {"gems", 50}}));
    EXPECT_EQ(reply["player"]["data_save_time"], 0);
    EXPECT_TRUE(reply["dynamicData"].is_object());
    // The flag belongs to the login reply; a registration must leave it out, not send it as false.
    EXPECT_FALSE(reply.contains("first_session_of_day"));

    // The announced document is the one the bucket serves, byte for byte.
    const auto& bundle = reply["gameDataBundle"];
    EXPECT_EQ(bundle["bundleName"], "rig_document");
    const auto served = rig.Get("/bucket/rig_document");
    ASSERT_TRUE(served);
    EXPECT_EQ(served->status, 200);
    EXPECT_EQ(served->body, servertest::kDocument);
    // Despite its name, crc holds the MD5 of the served bytes in hex, so any re-serialising of the
    // document between announcing and serving it would break this match.
    EXPECT_EQ(bundle["crc"], platform::Digest::Md5Hex(served->body));

    EXPECT_NE(rig.Register().id, id);
}

TEST(AccountRoutes, LoginSupersedesTheOldSessionAndTellsTheFirstSessionOfTheDay) {
    ServerRig rig;
    ASSERT_TRUE(rig.Started()) << rig.Server().Error();
    const auto registered = rig.Register();  // 22:13 UTC

    // 22:14, still the same UTC day as the registration, so the login below is not the day's
    // first.
    rig.now += 60;
    Json login = rig.Post("User/Login", {{"id_user", registered.id}});
    EXPECT_EQ(Outcome(login), "1/99");
    EXPECT_EQ(login["first_session_of_day"], false);
    EXPECT_EQ(login["time_reference"], servertest::kStartTime + 60);
    EXPECT_NE(login["session"], registered.session);
    // Same user id with the new session; the old pair is kept in registered to show that it is now
    // refused.
    const servertest::ServerRig::Account current{registered.id, login["session"]};

    EXPECT_EQ(Outcome(rig.Call(registered, "GameData/Refresh")), "0/101");
    const Json refresh = rig.Call(current, "GameData/Refresh");
    EXPECT_EQ(Outcome(refresh), "1/99");
    EXPECT_EQ(refresh["gameData"], Json::parse(servertest::kDocument)["gameData"]);

    // 22:14 plus two hours is 00:14 on the next day. The first login there gets true, and the one
    // after it false, because the first has already used up the day.
    rig.now += 2 * 60 * 60;  // past midnight UTC
    login = rig.Post("User/Login", {{"id_user", registered.id}});
    EXPECT_EQ(login["first_session_of_day"], true);
    login = rig.Post("User/Login", {{"id_user", registered.id}});
    EXPECT_EQ(login["first_session_of_day"], false);

    // An unknown id and a missing id are told apart: 400 for the first, 11 for the second.
    EXPECT_EQ(Outcome(rig.Post("User/Login", {{"id_user", "nosuchuser00"}})), "2/400");
    EXPECT_EQ(Outcome(rig.Post("User/Login", Json::object())), "2/11");
}

TEST(AccountRoutes, AccountsSessionsAndSavesOutliveARestart) {
    ServerRig rig;
    ASSERT_TRUE(rig.Started()) << rig.Server().Error();
    const auto account = rig.Register();
    ASSERT_EQ(Outcome(rig.Call(account, "Save/SaveData",
                               {{"data_time", "1700000050"}, {"data_name", "Save"}, {"body", "kept"}})),
              "1/99");
    ASSERT_TRUE(rig.Restart()) << rig.Server().Error();

    // Uses the session from before the restart, so it has to run ahead of the login below, which
    // would replace that session.
    EXPECT_EQ(rig.Call(account, "Save/LoadData", {{"data_name", "Save"}})["body"], "kept");
    const Json login = rig.Post("User/Login", {{"id_user", account.id}});
    EXPECT_EQ(Outcome(login), "1/99");
    // The time was sent as the string "1700000050" and comes back as a number.
    EXPECT_EQ(login["player"]["data_save_time"], 1700000050);
}

TEST(AccountRoutes, PlatformLinkIsCheckedThenMadeAndStaysWithItsOwner) {
    ServerRig rig;
    ASSERT_TRUE(rig.Started()) << rig.Server().Error();
    const auto owner = rig.Register();
    const auto other = rig.Register();
    const Json link = {{"id", "g-42"},          {"idUser", owner.id}, {"socialNetwork", "GooglePlay"},
                       {"realName", "Ana"},     {"email", ""},        {"extra", ""},
                       {"forceOverride", false}};

    EXPECT_EQ(Outcome(rig.Call(owner, "User/CheckLink", {{"id", "g-42"}})), "2/1902");
    const Json made = rig.Call(owner, "User/UpdateLink", link);
    EXPECT_EQ(Outcome(made), "1/99");
    // The comparison is of whole objects: socialNetwork and realName are stored under snake_case
    // names, and idUser and forceOverride must not be kept in the link.
    EXPECT_EQ(made["player"]["social_network_data"]["GooglePlay"], (Json{{"id", "g-42"},
                                                                         {"social_network", "GooglePlay"},
                                                                         {"real_name", "Ana"},
                                                                         {"email", ""},
                                                                         {"extra", ""}}));
    EXPECT_EQ(Outcome(rig.Call(owner, "User/CheckLink", {{"id", "g-42"}})), "1/99");

    Json taking = link;
    taking["idUser"] = other.id;
    // The same query has three answers: 1902 while nobody holds the id, 1/99 for its holder and
    // 1901 for anyone else.
    EXPECT_EQ(Outcome(rig.Call(other, "User/CheckLink", {{"id", "g-42"}})), "2/1901");
    EXPECT_EQ(Outcome(rig.Call(other, "User/UpdateLink", taking)), "2/1901");
    EXPECT_EQ(Outcome(rig.Call(other, "User/UpdateLink", link)), "2/11");  // another user's id
    // With the override the link moves to the caller, though the same request was refused without
    // it.
    taking["forceOverride"] = true;
    EXPECT_EQ(Outcome(rig.Call(other, "User/UpdateLink", taking)), "1/99");
    EXPECT_EQ(Outcome(rig.Call(other, "User/CheckLink", {{"id", "g-42"}})), "1/99");
}

TEST(AccountRoutes, TokenAndAttributionAreKeptForTheSessionsUser) {
    ServerRig rig;
    ASSERT_TRUE(rig.Started()) << rig.Server().Error();
    const auto account = rig.Register();

    const Json token =
        rig.Call(account, "User/UpdateToken",
                 {{"id_user", account.id}, {"platform", "ANDROID"}, {"language", "EN"}, {"token", "t"}});
    EXPECT_EQ(Outcome(token), "1/99");
    // Unlike a login, a token update leaves the caller's session as it was.
    EXPECT_EQ(token["session"], account.session);
    EXPECT_EQ(Outcome(rig.Call(account, "User/UpdateToken", {{"id_user", "someoneelse0"}, {"token", "t"}})),
              "2/11");

    const Json attributed =
        rig.Call(account, "User/ResolveAttribution", {{"appsflyer_id", "af-1"}, {"resolve_test_ab", 0}});
    EXPECT_EQ(Outcome(attributed), "1/99");
    EXPECT_EQ(attributed["player"]["appsflyer_id"], "af-1");
}
