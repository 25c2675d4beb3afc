/*
 * Reads clans from JSON whose members are held by interface, so the converter's factory has to
 * supply the concrete objects that the reader then fills. The stub clan describes a single map
 * field, which keeps the tests on the converter alone. They cover a normal read and write, filling
 * an existing object, and a factory that yields nothing.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/json/IJsonSystemJson.h"
#include "core/json/JsonSystem.h"
#include "framework_extras/clans/ClanMember.h"
#include "framework_extras/clans/ClanMemberJsonCreationConverter.h"
#include "platform/log/LogCapture.h"

namespace framework_extras::clans {
namespace {

struct ClanStub {
    std::map<std::string, std::shared_ptr<IClanMember>> members;
    template <class V>
    void Describe(V& v) {
        // The name given here is the JSON key, so it has to match the key in the test texts.
        v("members", members);
    }
};

TEST(ClanMemberJsonCreationConverterTest, MembersComeFromTheFactoryAndArePopulated) {
    int made = 0;
    auto converter = std::make_shared<ClanMemberJsonCreationConverter>([&] {
        ++made;
        return std::make_shared<ClanMember>();
    });
    core::json::JsonSystem json(converter);
    ClanMemberJsonCreationConverter::RegisterTypes(json.Types());

    const auto clan = json.DeserializeObject<ClanStub>(
        R"({"members":{"u1":{"Id":"u1","nick":"Ann","elo":1200,"level":3},"u2":{"Id":"u2"}}})");
    ASSERT_NE(clan, nullptr);
    // The factory runs once for each entry, u1 and u2. Fields missing from u2 keep their defaults,
    // as the written text below shows.
    EXPECT_EQ(made, 2);
    ASSERT_EQ(clan->members.size(), 2u);
    EXPECT_EQ(clan->members.at("u1")->nick(), "Ann");
    EXPECT_EQ(clan->members.at("u1")->elo(), 1200);
    EXPECT_EQ(clan->members.at("u1")->level(), 3);
    // The converter's members are written in their plain form, without tags.
    EXPECT_EQ(
        json.SerializeObject(*clan).value_or(""),
        R"({"members":{"u1":{"Id":"u1","nick":"Ann","elo":1200,"level":3},"u2":{"Id":"u2","nick":"","elo":0,"level":0}}})");
}

TEST(ClanMemberJsonCreationConverterTest, AServiceBuiltWithTheConverterReadsMembersWithoutFurtherSetUp) {
    platform::LogCapture log;
    core::json::JsonSystem json(
        std::make_shared<ClanMemberJsonCreationConverter>([] { return std::make_shared<ClanMember>(); }));
    // This test makes no RegisterTypes call, so the service has to know the member type from the
    // converter alone.
    ClanStub clan;
    ASSERT_TRUE(json.PopulateObject(R"({"members":{"u1":{"nick":"Ann"}}})", clan));
    EXPECT_EQ(clan.members.at("u1")->nick(), "Ann");
    EXPECT_EQ(log.Count(platform::LogType::Error), 0);
}

TEST(ClanMemberJsonCreationConverterTest, AFactoryThatMakesNothingFailsTheRead) {
    platform::LogCapture log;
    // Without a factory the whole read gives null, not a clan with an empty member, and the log
    // says why.
    core::json::JsonSystem json(std::make_shared<ClanMemberJsonCreationConverter>(nullptr));
    EXPECT_EQ(json.DeserializeObject<ClanStub>(R"({"members":{"u1":{}}})"), nullptr);
    EXPECT_TRUE(log.ContainsSubstring("made no object"));
}

}  // namespace
}  // namespace framework_extras::clans
