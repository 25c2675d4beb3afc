/*
 * Checks that a map of saved zones of different types survives a trip through JSON with each
 * record's concrete type intact. A derived record carries a "$type" name that selects its class on
 * loading, while a base record carries none. Entries that cannot be accepted are logged and left
 * out, and the others still load.
 */
#include <gtest/gtest.h>

#include "core/json/IJsonSystemJson.h"
#include "core/json/JsonSystem.h"
#include "platform/log/LogCapture.h"
#include "salon/rules/zones/UpgradeableZonePersistentModel.h"
#include "salon/rules/zones/VeskoZoneRecords.h"

namespace salon::rules {
namespace {

// A city record's zones member.
struct City {
    VeskoZoneRecords zones;
    // One description serves both directions, since the same visitor call names the member for
    // writing and for reading. The key has to match the "zones" object in the save text further
    // down.
    template <class V>
    void Describe(V& v) {
        v("zones", zones);
    }
};

TEST(VeskoZoneRecordsTest, EachRecordKeepsItsConcreteTypeThroughSaveAndLoad) {
    City city;
    auto chair = std::make_shared<VeskoZonePersistentModel>();
    chair->id = "chair_1";
    chair->purchasedStyles = {1};
    auto reception = std::make_shared<UpgradeableZonePersistentModel>();
    reception->id = "reception";
    reception->level = 4;
    reception->upgrades = {{"SEATS", 12}};
    city.zones.records["chair_1"] = chair;
    city.zones.records["reception"] = reception;

    const core::json::JsonSystem json{nullptr};
    const auto text = json.SerializeObject(city);
    ASSERT_TRUE(text);
    // The type name is part of the save format and differs from the C++ class name, so renaming or
    // moving the class must leave this text as it is. It is also expected to be the first member
    // of the object.
    EXPECT_NE(
        text->find(
            R"("reception":{"$type":"Brenvik.Vesko.Modules.Zones.UpgradeableZonePersistentModel, Vesko.Modules")"),
        std::string::npos)
        << *text;

    const auto loaded = json.DeserializeObject<City>(*text);
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->zones.records.size(), 2u);
    const auto* upgradeable =
        dynamic_cast<const UpgradeableZonePersistentModel*>(loaded->zones.records.at("reception").get());
    ASSERT_NE(upgradeable, nullptr);
    EXPECT_EQ(upgradeable->level, 4);
    ASSERT_EQ(upgradeable->upgrades.size(), 1u);
    EXPECT_EQ(upgradeable->upgrades[0].level, 12);
    // The chair went in as a base record, and the failed cast shows that it did not come back as
    // an upgradeable one.
    EXPECT_EQ(dynamic_cast<const UpgradeableZonePersistentModel*>(loaded->zones.records.at("chair_1").get()),
              nullptr);
    EXPECT_EQ(loaded->zones.records.at("chair_1")->purchasedStyles, std::vector<int>{1});
}

TEST(VeskoZoneRecordsTest, ARecordOfAForeignOrBrokenTypeIsReportedAndTheOthersLoad) {
    // Only two of the six entries are acceptable: chair_1, which names no type and becomes a base
    // record, and reception, which names the known derived type. The entry "base" is refused
    // although it spells the base class's C++ name, because that is not an accepted type name.
    // "broken" has text where a number belongs, and "odd" is not an object at all.
    const char* save = R"({"zones":{
        "chair_1":{"id":"chair_1","level":2},
        "evil":{"$type":"System.Diagnostics.Process, System","id":"evil","level":9},
        "reception":{"$type":"Brenvik.Vesko.Modules.Zones.UpgradeableZonePersistentModel, Vesko.Modules","level":3},
        "base":{"$type":"salon.rules.VeskoZonePersistentModel, salon_rules","level":1},
        "broken":{"id":"broken","level":"three"},
        "odd":7}})";
    // Must exist before the load, since the messages are written while the records are read.
    platform::LogCapture capture;
    const core::json::JsonSystem json{nullptr};
    const auto loaded = json.DeserializeObject<City>(save);
    ASSERT_NE(loaded, nullptr);
    // A bad entry costs only itself: the document still loads, and the message for each refused
    // entry names its key.
    EXPECT_EQ(loaded->zones.records.size(), 2u);
    EXPECT_EQ(loaded->zones.records.at("chair_1")->level, 2);
    EXPECT_EQ(loaded->zones.records.at("reception")->level, 3);
    EXPECT_TRUE(
        capture.Contains("#Zones# The saved zone evil names the type 'System.Diagnostics.Process, "
                         "System', which is no zone record; it is not loaded."));
    EXPECT_TRUE(capture.ContainsSubstring("The saved zone base names the type"));
    EXPECT_TRUE(capture.ContainsSubstring("The saved zone broken cannot be read"));
    EXPECT_TRUE(capture.ContainsSubstring("The saved zone odd is not an object"));
}

}  // namespace
}  // namespace salon::rules
