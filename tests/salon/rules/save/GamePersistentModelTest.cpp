// The salon's save document: its members and defaults, the two derived record kinds, city numbers as keys
// and the members it does not know.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/json/IJsonSystemJson.h"
#include "core/json/JsonSystem.h"
#include "platform/log/LogCapture.h"
#include "salon/rules/offers/ZonePremiumStyleFlashOfferPersistentModel.h"
#include "salon/rules/save/GamePersistentModel.h"
#include "salon/rules/zones/UpgradeableZonePersistentModel.h"

namespace salon::rules {
namespace {

using core::json::Json;

// Wraps the JSON system in two helpers that turn a failure into a value the tests can check.
class GamePersistentModelTest : public ::testing::Test {
  public:
    // A failed write gives an empty string, which Json::parse then refuses with an exception, so a
    // test cannot go on with half a document.
    std::string Write(const GamePersistentModel& record) const {
        return json.SerializeObject(record).value_or("");
    }
    // Fills a fresh record with the defaults already in place, so members that the text lacks keep
    // them. Returns null when the read as a whole fails; a single bad record inside the text does
    // not cause that.
    std::shared_ptr<GamePersistentModel> Read(const std::string& text) const {
        auto record = std::make_shared<GamePersistentModel>();
        return json.PopulateObject(text, *record) ? record : nullptr;
    }

    const core::json::JsonSystem json{nullptr};
};

TEST_F(GamePersistentModelTest, ANewDocumentHoldsEveryMemberWithItsDefaultAndReadsBackSo) {
    const std::string text = Write(GamePersistentModel());
    const Json document = Json::parse(text);
    std::vector<std::string> keys;
    // The keys are collected in document order and compared as a list, so a member that is moved
    // fails the test just like one that is added, dropped or renamed.
    for (const auto& [key, value] : document.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"timestamp", "currentCityLevel", "cities", "statistics",
                                              "gameTime", "managers", "reputation", "styles", "people",
                                              "stories", "tutorial", "profitsMultipliers", "boosting",
                                              "flashOffers", "marketing", "quests"}));
    EXPECT_EQ(document["timestamp"], 0);
    EXPECT_EQ(document["currentCityLevel"], 1);
    EXPECT_EQ(document["gameTime"], 1200);
    EXPECT_EQ(document["cities"], Json::object());
    // Comparing the dumped text pins the order and spelling of the inner members too, and shows
    // that empty collections are written as {} or [] and not left out.
    EXPECT_EQ(document["statistics"].dump(), R"({"intValues":{},"doubleValues":{},"floatValues":{}})");
    EXPECT_EQ(document["managers"].dump(), R"({"unlockedManagers":[]})");
    EXPECT_EQ(document["reputation"]["currencyType"], "Reputation");
    EXPECT_EQ(document["styles"].dump(), R"({"styles":{}})");
    EXPECT_EQ(document["people"].dump(), R"({"employees":{}})");
    EXPECT_EQ(document["stories"].dump(), R"({"StorySaveModels":[],"LoveInterest":0})");
    EXPECT_EQ(document["tutorial"].dump(), R"({"tutorialsSteps":{},"completedTutorials":[]})");
    EXPECT_EQ(document["profitsMultipliers"].dump(), R"({"profitsMultipliers":[]})");
    EXPECT_EQ(document["boosting"].dump(), R"({"lastActivationTimestamp":0,"totalDuration":0})");
    EXPECT_EQ(document["flashOffers"].dump(), R"({"flashOffers":{}})");
    // The key here is spelled with a small "a", unlike "lastActivationTimestamp" under "boosting".
    // Both spellings are part of the saved format, and changing one would stop existing saves from
    // being read into that member.
    EXPECT_EQ(document["marketing"].dump(),
              R"({"lastactivationTimestamp":0,"investmentAmount":0,"adsViewed":0})");
    EXPECT_EQ(document["quests"].dump(), R"({"quests":{}})");

    const auto back = Read(text);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->currentCityLevel, 1);
    EXPECT_EQ(back->gameTime, 1200);
    // Writing the loaded record again must give the same text to the letter, which covers the
    // members that are not compared one by one above.
    EXPECT_EQ(Write(*back), text);
}

TEST_F(GamePersistentModelTest, ACityRecordWritesItsZonesByKindAndKeepsAbsentSummariesNone) {
    GamePersistentModel record;
    // The constructor argument is the opening balance: 500 comes back below as the amount of the
    // city's "Money" currency.
    VeskoCityPersistentModel city(500);
    auto chair = std::make_shared<VeskoZonePersistentModel>();
    chair->id = "B_CHAIR_CUT_1";
    chair->level = 2;
    // The chair uses the base zone record and the reception the derived one; both go into the same
    // map through base pointers, so the writer has to tell them apart by their real type.
    auto reception = std::make_shared<UpgradeableZonePersistentModel>();
    reception->id = "B_RECEPTION_AREA";
    reception->upgrades = {{"SEATS", 3}};
    city.zones.records["B_CHAIR_CUT_1"] = chair;
    city.zones.records["B_RECEPTION_AREA"] = reception;
    // The city is copied into the record here, so its zones have to be filled in first. The number
    // 1 becomes the key "1" in the document.
    record.cities.records.emplace(1, city);
    auto offer = std::make_shared<ZonePremiumStyleFlashOfferPersistentModel>();
    offer->id = "OFFER";
    offer->zoneId = "B_CHAIR_CUT_1";
    record.flashOffers.flashOffers["OFFER"] = offer;
    // An offer of the base kind stands beside the derived one, to show that it is written without
    // a type name.
    record.flashOffers.flashOffers["PLAIN"] = std::make_shared<FlashOfferPersistentModel>();

    const Json document = Json::parse(Write(record));
    const Json& zones = document["cities"]["1"]["zones"];
    // Only derived records carry "$type", and a build job that is not set leaves no key behind.
    EXPECT_FALSE(zones["B_CHAIR_CUT_1"].contains("$type"));
    EXPECT_FALSE(zones["B_CHAIR_CUT_1"].contains("buildJob"));
    // The type name has to be the first member of its object, not merely present.
    EXPECT_EQ(zones["B_RECEPTION_AREA"].begin().key(), "$type");
    // The value is a .NET type name followed by its assembly. It is fixed text in the save format
    // and does not follow the C++ namespace or class name, so renaming the class must leave it as
    // it is.
    EXPECT_EQ(zones["B_RECEPTION_AREA"]["$type"],
              "Brenvik.Vesko.Modules.Zones.UpgradeableZonePersistentModel, Vesko.Modules");
    EXPECT_EQ(zones["B_RECEPTION_AREA"]["upgrades"].dump(), R"([{"id":"SEATS","level":3}])");
    EXPECT_EQ(document["cities"]["1"]["currency"]["currencyType"], "Money");
    EXPECT_EQ(document["cities"]["1"]["currency"]["amount"], 500);
    const Json& offers = document["flashOffers"]["flashOffers"];
    EXPECT_EQ(offers["OFFER"].begin().key(), "$type");
    EXPECT_EQ(offers["OFFER"]["$type"],
              "Brenvik.Vesko.Game.FlashOffer.ZonePremiumStyleFlashOfferPersistentModel, Vesko.Game");
    EXPECT_EQ(offers["OFFER"]["zoneId"], "B_CHAIR_CUT_1");
    EXPECT_FALSE(offers["PLAIN"].contains("$type"));

    const auto back = Read(document.dump());
    ASSERT_NE(back, nullptr);
    const auto& loaded = back->cities.records.at(1);
    // The cast succeeds only if the reader used "$type" to create the derived record; a base
    // record would give null here.
    EXPECT_NE(dynamic_cast<const UpgradeableZonePersistentModel*>(
                  loaded.zones.records.at("B_RECEPTION_AREA").get()),
              nullptr);
    EXPECT_EQ(loaded.zones.records.at("B_CHAIR_CUT_1")->level, 2);
    // The city was saved without day summaries, and they must come back as null pointers, not as
    // empty summaries.
    EXPECT_EQ(loaded.financialSummary.lastDaySummary, nullptr);
    EXPECT_EQ(loaded.financialSummary.currentDaySummary, nullptr);
    EXPECT_EQ(loaded.financialSummary.maxRecordDaySummary, nullptr);
    const auto* zoneOffer = dynamic_cast<const ZonePremiumStyleFlashOfferPersistentModel*>(
        back->flashOffers.flashOffers.at("OFFER").get());
    ASSERT_NE(zoneOffer, nullptr);
    EXPECT_EQ(zoneOffer->zoneId, "B_CHAIR_CUT_1");
}

TEST_F(GamePersistentModelTest, AReadRefusesForeignTypeNamesAndCityKeysThatAreNoNumbersRecordByRecord) {
    // Each bad entry fails in its own way: zone B names an offer type, offer X a zone type, offer
    // Y a type that is neither, and two cities have keys that are not plain numbers. Good entries
    // stand beside them to show that only the bad ones are dropped.
    const char* save = R"({"currentCityLevel":1,"cities":{
        "1":{"zones":{"A":{"id":"A","level":1},
                      "B":{"$type":"Brenvik.Vesko.Game.FlashOffer.ZonePremiumStyleFlashOfferPersistentModel, Vesko.Game","id":"B"}}},
        "two":{"zones":{}},
        " 3":{"zones":{}},
        "4":{"zones":{}}},
      "flashOffers":{"flashOffers":{
        "X":{"$type":"Brenvik.Vesko.Modules.Zones.UpgradeableZonePersistentModel, Vesko.Modules","id":"X"},
        "Y":{"$type":"System.Diagnostics.Process, System","id":"Y"},
        "Z":{"id":"Z","hasBeenOpened":true}}}})";
    // The capture is set up before the read, so the messages logged during it are caught.
    platform::LogCapture capture;
    const auto record = Read(save);
    ASSERT_NE(record, nullptr);
    // Of the four cities, 1 and 4 remain. The key " 3" is refused for its leading space, which a
    // lenient conversion such as std::stoi would skip.
    EXPECT_EQ(record->cities.records.size(), 2u);
    EXPECT_TRUE(record->cities.records.contains(1));
    EXPECT_TRUE(record->cities.records.contains(4));
    // City 1 itself is kept with zone A; only zone B is lost.
    EXPECT_EQ(record->cities.records.at(1).zones.records.size(), 1u);
    EXPECT_TRUE(
        capture.Contains("#Save# The saved city 'two' has no city number as its key; it is skipped."));
    EXPECT_TRUE(capture.Contains("#Save# The saved city ' 3' has no city number as its key; it is skipped."));
    EXPECT_TRUE(capture.ContainsSubstring("The saved zone B names the type"));
    ASSERT_EQ(record->flashOffers.flashOffers.size(), 1u);
    // Offer Z names no type and is read as the base kind, with its own values intact.
    EXPECT_TRUE(record->flashOffers.flashOffers.at("Z")->hasBeenOpened);
    EXPECT_TRUE(capture.ContainsSubstring("#FlashOffer# The saved offer X names the type"));
    EXPECT_TRUE(capture.ContainsSubstring("#FlashOffer# The saved offer Y names the type"));
}

TEST_F(GamePersistentModelTest, MembersTheRecordDoesNotKnowAreKeptThroughALoadAndAWrite) {
    const auto record = Read(
        R"({"timestamp":7,"friendsVisits":{"count":3},"gameTime":900,"people":{"employees":{"E1":{"id":"E1","isWorking":true}}},"lab":[1,2]})");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->gameTime, 900);
    const Json document = Json::parse(Write(*record));
    // The record has no member for "friendsVisits" or "lab", yet both are written back with their
    // content unchanged.
    EXPECT_EQ(document["friendsVisits"].dump(), R"({"count":3})");
    EXPECT_EQ(document["lab"].dump(), "[1,2]");
    // The employee was read from two members and is written with all five: the missing ones appear
    // with their defaults, in the record's own order.
    EXPECT_EQ(
        document["people"].dump(),
        R"({"employees":{"E1":{"id":"E1","clientsAttended":0,"isWorking":true,"priority":0,"workArea":0}}})");
    EXPECT_EQ(document["gameTime"], 900);
    std::vector<std::string> tail;
    for (const auto& [key, value] : document.items()) tail.push_back(key);
    // In the input "friendsVisits" stood between two known members. On writing, the known members
    // come first and the kept ones follow at the end, so just the last two keys are compared.
    EXPECT_EQ(std::vector<std::string>(tail.end() - 2, tail.end()),
              (std::vector<std::string>{"friendsVisits", "lab"}));

    // A second read replaces what the first kept.
    ASSERT_TRUE(json.PopulateObject(R"({"other":true})", *record));
    // The text was read into the same record on purpose; Read() would have made a new one, in
    // which nothing could have been left over.
    const Json again = Json::parse(Write(*record));
    EXPECT_FALSE(again.contains("friendsVisits"));
    EXPECT_TRUE(again["other"]);
}

}  // namespace
}  // namespace salon::rules
