/*
 * Exercises JsonSystem from text to objects and back. Records list their members in a Describe
 * template, and that one listing serves writing, reading into a new object and populating an
 * existing one. Failures come back as false, null or an empty optional together with a log line,
 * so the fixture captures the log beside the system under test. The tests go from plain members
 * through merging into existing objects to type tags, which let a member declared as a base hold a
 * registered derived type.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/json/IJsonSystemJson.h"
#include "core/json/JsonCreationConverter.h"
#include "core/json/JsonSystem.h"
#include "platform/log/LogCapture.h"

namespace core::json {
namespace {

using platform::DateTime;

enum class Mood { Calm, Angry };
// The parameter only selects this table for Mood; its value is not used. The texts are what
// appears in the JSON.
constexpr auto JsonEnumNames(Mood) {
    return std::to_array<std::pair<Mood, std::string_view>>({{Mood::Calm, "CALM"}, {Mood::Angry, "ANGRY"}});
}

struct Address {
    std::string city;
    int zip = 0;
    template <class V>
    void Describe(V& v) {
        v("city", city);
        v("zip", zip);
    }
};

// Gathers plain, optional, container, date, vector and observable members in one record. The order
// in Describe is the order of the written members, and the tests compare that text exactly, so a
// new or moved member changes the expected strings.
struct Profile {
    int count = 0;
    float ratio = 0;
    double precise = 0;
    bool flag = false;
    std::string name;
    std::optional<std::string> nick;
    std::optional<std::string> skipped;
    Mood mood = Mood::Calm;
    Address address;
    std::vector<int> list;
    std::array<int, 2> pair{};
    std::map<std::string, int> byName;
    std::map<int, std::string> byNumber;
    // Starts at the epoch, the earliest date that can be written; with an earlier default a fresh
    // Profile could not be serialized at all.
    DateTime when = DateTime::UnixEpoch();
    platform::Vector2 position;
    platform::Vector3 scale;
    platform::IntReactiveProperty elo;
    platform::StringReactiveProperty title;
    std::map<std::string, platform::IntReactiveProperty> resources;

    template <class V>
    void Describe(V& v) {
        v("count", count);
        v("ratio", ratio);
        v("precise", precise);
        v("flag", flag);
        v("name", name);
        v("nick", nick);
        // With SkipNull an empty optional is left out of the text, whereas the empty "nick" above
        // is written as null.
        v("skipped", skipped, SkipNull);
        v("mood", mood);
        v("address", address);
        v("list", list);
        v("pair", pair);
        v("byName", byName);
        v("byNumber", byNumber);
        v("when", when);
        v("position", position);
        v("scale", scale);
        v("elo", elo);
        v("title", title);
        v("resources", resources);
    }
};

struct Animal {
    // The virtual destructor makes the type polymorphic, so typeid on an Animal reference gives
    // the runtime type, such as Dog.
    virtual ~Animal() = default;
    std::string name;
    std::optional<std::string> owner;
    template <class V>
    void Describe(V& v) {
        v("name", name);
        v("owner", owner);
    }
};

struct Dog : Animal {
    int bark = 0;
    template <class V>
    void Describe(V& v) {
        // The base lists its members first, which gives the written order name, owner, bark.
        Animal::Describe(v);
        v("bark", bark);
    }
};

struct Cat : Animal {
    int lives = 9;
    template <class V>
    void Describe(V& v) {
        Animal::Describe(v);
        v("lives", lives);
    }
};

struct Plant {
    virtual ~Plant() = default;
    template <class V>
    void Describe(V&) {}
};

struct Fern : Plant {
    template <class V>
    void Describe(V&) {}
};

// These members are declared by base type, so they are the places where the runtime type may
// differ and a type tag may be needed.
struct Zoo {
    std::shared_ptr<Animal> star;
    std::vector<std::shared_ptr<Animal>> all;
    std::shared_ptr<Plant> plant;
    template <class V>
    void Describe(V& v) {
        v("star", star);
        v("all", all);
        v("plant", plant);
    }
};

class JsonSystemTest : public ::testing::Test {
  public:
    // JsonSystem takes its creation converter here; one built from nullptr logs a line about
    // lacking it.
    JsonSystemTest() : json(std::make_shared<NoCreator>()) {
        json.Types().Register<Dog, Animal>("Test.Dog, tests");
        json.Types().Register<Fern>("Test.Fern, tests");  // registered, but not for members declared Plant
    }

    // Nested in the fixture, so this is a different type from the Member declared at namespace
    // level further down.
    struct Member {
        virtual ~Member() = default;
    };
    // Claims a type no fixture declares, standing in for the clan member's converter.
    struct NoCreator : JsonCreationConverter<Member> {
        std::shared_ptr<Member> Create(std::type_index, const Json&) override { return nullptr; }
    };

    // A failed serialization is recorded as a test failure here, and the test goes on with an
    // empty text.
    std::string Write(const auto& value) {
        auto text = json.SerializeObject(value);
        EXPECT_TRUE(text.has_value());
        return text.value_or("");
    }

    // Declared before json, so it is already capturing while json is built and is destroyed after
    // it.
    platform::LogCapture log;
    JsonSystem json;
};

TEST_F(JsonSystemTest, WritesEveryMemberKindInItsPlainCompactForm) {
    Profile p;
    p.count = -3;
    p.ratio = 0.1f;
    p.precise = 0.1;
    p.flag = true;
    p.name = "Ann";
    p.mood = Mood::Angry;
    p.address = {"Oslo", 150};
    p.list = {1, 2};
    p.pair = {7, 8};
    p.byName = {{"a", 1}};
    p.byNumber = {{2, "two"}};
    p.when = DateTime(1970, 1, 2);
    p.position = {1.5f, -2};
    p.scale = {1, 2, 3};
    p.elo = 5;
    p.title = "Boss";
    p.resources["GEMS"] = 4;

    // 0.1f appears as 0.1, 2 January 1970 as 86400 seconds, the integer key 2 as text, and the
    // observables as bare values. "nick" is null while "skipped" is missing.
    EXPECT_EQ(
        Write(p),
        R"({"count":-3,"ratio":0.1,"precise":0.1,"flag":true,"name":"Ann","nick":null,"mood":"ANGRY",)"
        R"("address":{"city":"Oslo","zip":150},"list":[1,2],"pair":[7,8],"byName":{"a":1},"byNumber":{"2":"two"},)"
        R"("when":86400,"position":{"x":1.5,"y":-2.0},"scale":{"x":1.0,"y":2.0,"z":3.0},"elo":5,"title":"Boss",)"
        R"("resources":{"GEMS":4}})");
}

TEST_F(JsonSystemTest, ReadsBackWhatItWrote) {
    Profile p;
    p.ratio = 0.1f;
    // One third has no short decimal form, so equality after reading proves that no digits were
    // lost.
    p.precise = 1.0 / 3;
    p.nick = "n";
    p.skipped = "kept";
    p.mood = Mood::Angry;
    p.byNumber = {{-4, "x"}};
    // In 2040 the count of seconds is past 2147483647, so the date would break if it went through
    // 32 bits.
    p.when = DateTime(2040, 6, 1, 12, 0, 0);
    p.scale = {0.3f, 0.7f, -1e-7f};
    p.title = "t";
    const std::string text = Write(p);

    const auto back = json.DeserializeObject<Profile>(text);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->ratio, 0.1f);
    EXPECT_EQ(back->precise, 1.0 / 3);
    EXPECT_EQ(back->nick, "n");
    EXPECT_EQ(back->skipped, "kept");
    EXPECT_EQ(back->mood, Mood::Angry);
    EXPECT_EQ(back->byNumber, p.byNumber);
    EXPECT_EQ(back->when, p.when);
    EXPECT_EQ(back->scale, p.scale);
    EXPECT_EQ(back->title.Value(), "t");
    // Writing the copy again also covers the members that are not compared one by one above.
    EXPECT_EQ(Write(*back), text);
}

TEST_F(JsonSystemTest, ARecordWithItsDefaultDateRoundTrips) {
    const std::string text = Write(Profile{});
    EXPECT_NE(text.find(R"("when":0)"), std::string::npos);
    const auto back = json.DeserializeObject<Profile>(text);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->when, DateTime::UnixEpoch());
}

TEST_F(JsonSystemTest, DateErrorsFailTheWholeCallWithTheConverterText) {
    Profile early;
    // One second before the epoch is enough to lose the whole text, not just this member.
    early.when = DateTime(1969, 12, 31, 23, 59, 59);
    EXPECT_FALSE(json.SerializeObject(early).has_value());
    EXPECT_TRUE(log.ContainsSubstring("Unix epoc starts January 1st, 1970"));

    Profile target;
    // A quoted number is not an integer token. The converter's message has no path; the logged
    // line adds "Path 'when'." to it.
    EXPECT_FALSE(json.PopulateObject(R"({"when":"86400"})", target));
    EXPECT_TRUE(
        log.ContainsSubstring("Unexpected token parsing date. Expected Integer, got String. Path 'when'."));

    EXPECT_TRUE(json.PopulateObject(R"({"when":86400})", target));
    EXPECT_EQ(target.when, DateTime(1970, 1, 2));
}

TEST_F(JsonSystemTest, VectorsAreReadByNameIgnoringOtherMembers) {
    Profile p;
    // Matching is by name, so y before x still gives (4, 3). The x and y of scale are absent and
    // keep their 0.
    ASSERT_TRUE(json.PopulateObject(R"({"position":{"y":3,"x":4,"w":9},"scale":{"z":5}})", p));
    EXPECT_EQ(p.position, platform::Vector2(4, 3));
    EXPECT_EQ(p.scale, platform::Vector3(0, 0, 5));
}

TEST_F(JsonSystemTest, PopulatingSetsTheSameObservableAndNotifiesOnlyChanges) {
    Profile p;
    p.elo = 2;
    p.resources["GEMS"] = 2;
    p.resources["GOLD"] = 7;
    std::vector<int> heard;
    std::vector<int> gems;
    // Both subscriptions are made before populating. If reading replaced the property objects
    // instead of setting their values, these handlers would hear nothing.
    auto eloSub = p.elo.Subscribe([&](const int& v) { heard.push_back(v); });
    auto gemsSub = p.resources["GEMS"].Subscribe([&](const int& v) { gems.push_back(v); });

    ASSERT_TRUE(json.PopulateObject(R"({"elo":5,"resources":{"GEMS":5}})", p));
    // Setting 5 over 5 is no change, so each list must still hold a single 5 afterwards.
    ASSERT_TRUE(json.PopulateObject(R"({"elo":5,"resources":{"GEMS":5}})", p));

    EXPECT_EQ(heard, std::vector<int>{5});
    EXPECT_EQ(gems, std::vector<int>{5});
    // "GOLD" is absent from the text and survives, because a map is merged key by key.
    EXPECT_EQ(p.resources["GOLD"].Value(), 7);
    EXPECT_EQ(p.elo.SubscriberCount(), 1u);
    eloSub.Unsubscribe();
    gemsSub.Unsubscribe();

    // An integer property has no null form and fails, while a text property takes null as empty
    // text.
    EXPECT_FALSE(json.PopulateObject(R"({"elo":null})", p));
    ASSERT_TRUE(json.PopulateObject(R"({"title":null})", p));
    EXPECT_EQ(p.title.Value(), "");
}

TEST_F(JsonSystemTest, PopulateKeepsAbsentMembersAndReplacesListsWhole) {
    Profile p;
    p.name = "kept";
    p.address = {"Oslo", 1};
    p.list = {9};
    p.byName = {{"old", 1}, {"both", 1}};
    // Three rules meet in this text. "address" is filled member by member and keeps its city,
    // "list" is replaced, and "byName" is merged: "both" becomes 2, "new" is added and "old"
    // stays.
    const std::string reply =
        R"({"unknown":{"deep":[1]},"address":{"zip":2},"list":[1,2],"byName":{"both":2,"new":3}})";

    ASSERT_TRUE(json.PopulateObject(reply, p));
    ASSERT_TRUE(json.PopulateObject(reply, p));  // the same reply twice must not grow the list

    EXPECT_EQ(p.name, "kept");
    EXPECT_EQ(p.address.city, "Oslo");
    EXPECT_EQ(p.address.zip, 2);
    EXPECT_EQ(p.list, (std::vector<int>{1, 2}));
    EXPECT_EQ(p.byName, (std::map<std::string, int>{{"both", 2}, {"new", 3}, {"old", 1}}));
}

TEST_F(JsonSystemTest, BadInputFailsWithOneLogLineAndKeepsWhatWasReadBefore) {
    struct Row {
        const char* text;
        const char* logged;
    };
    // "count" comes first in each row, so a value of 4 afterwards shows that members read before
    // the error are not rolled back.
    const Row rows[] = {
        {R"({"count":4,"name":"x","list":[1,"a"]})", "Path 'list[1]'."},
        {R"({"count":4,"mood":"SAD"})", "Requested value 'SAD' was not found"},
        {R"({"count":4,"pair":[1,2,3]})", "Expected an array of 2 elements, got 3."},
        {R"({"count":4,"address":{"zip":1.5}})", "Path 'address.zip'."},
        {R"({"count":4,"byNumber":{"two":"x"}})", "Could not convert string 'two' to dictionary key type"},
        {R"({"count":4,)", "JsonSystem: PopulateObject failed: "},
    };
    for (const Row& row : rows) {
        // Cleared for each row, so the count of one error line below belongs to this row alone.
        log.Clear();
        Profile p;
        EXPECT_FALSE(json.PopulateObject(row.text, p)) << row.text;
        EXPECT_EQ(log.Count(platform::LogType::Error), 1) << row.text;
        EXPECT_TRUE(log.ContainsSubstring(row.logged)) << row.text;
        // The last row is cut off after the comma and cannot be parsed as a whole, so nothing is
        // checked about count there. The other rows are well formed and fail only when a member is
        // read.
        if (std::string(row.text).back() == '}') {
            EXPECT_EQ(p.count, 4) << row.text;
        }
    }
    EXPECT_EQ(json.DeserializeObject<Profile>("not json"), nullptr);
}

TEST_F(JsonSystemTest, PopulatingFromNullFailsAndLeavesTheTargetAlone) {
    // A null used to reset a record, list or map to empty and report success.
    Profile record;
    record.name = "kept";
    record.count = 3;
    std::vector<int> list{1, 2};
    std::map<std::string, int> map{{"a", 1}};
    // The second text has spaces around null, so the refusal has to come from the parsed value and
    // not from comparing the text.
    for (const char* text : {"null", "  null "}) {
        log.Clear();
        EXPECT_FALSE(json.PopulateObject(text, record));
        EXPECT_FALSE(json.PopulateObject(text, list));
        EXPECT_FALSE(json.PopulateObject(text, map));
        // One line for each of the three calls above; the log is cleared at the start of each
        // round.
        EXPECT_EQ(log.Count(platform::LogType::Error), 3) << text;
        EXPECT_TRUE(log.ContainsSubstring(
            "JsonSystem: PopulateObject failed: Cannot populate an existing value from null."));
    }
    EXPECT_EQ(record.name, "kept");
    EXPECT_EQ(record.count, 3);
    EXPECT_EQ(list, (std::vector<int>{1, 2}));
    EXPECT_EQ(map, (std::map<std::string, int>{{"a", 1}}));
    Dog dog;
    dog.name = "Rex";
    Animal& animal = dog;  // the polymorphic path refuses it too
    // Animal is only the static type here; the object behind the reference is a registered Dog.
    EXPECT_FALSE(json.PopulateObject("null", animal));
    EXPECT_EQ(dog.name, "Rex");
}

TEST_F(JsonSystemTest, InvalidUtf8InATextIsWrittenAsTheReplacementCharacter) {
    // One bad text used to fail the whole document (a whole save or request lost).
    Profile p;
    p.name = "Ann\xC3";  // a lead byte without its continuation
    p.byName = {{"bad\xFF", 1}};
    const auto text = json.SerializeObject(p);
    ASSERT_TRUE(text.has_value());
    // EF BF BD is U+FFFD in UTF-8. It stands in for the bad byte in values and, as the next check
    // shows, in map keys.
    EXPECT_NE(text->find("\"name\":\"Ann\xEF\xBF\xBD\""), std::string::npos) << *text;
    EXPECT_NE(text->find("\"byName\":{\"bad\xEF\xBF\xBD\":1}"), std::string::npos) << *text;
    // The replacement does not count as a failure, so no error is logged for it.
    EXPECT_EQ(log.Count(platform::LogType::Error), 0);
    const auto back = json.DeserializeObject<Profile>(*text);
    ASSERT_NE(back, nullptr);
    // The lost byte does not come back: a read returns the replacement character as ordinary text.
    EXPECT_EQ(back->name, "Ann\xEF\xBF\xBD");
}

TEST_F(JsonSystemTest, FailureLinesNeverQuoteTheInput) {
    // Each text holds a value that could be a session token; the line names the position or the member.
    const std::pair<const char*, const char*> rows[] = {
        {R"({"name":"sess-secret)", "missing closing quote."},
        {"{\"name\":\"sess-secret\n\"}", "control character"},
        {R"({"name":sess-secret})", "invalid literal."},
        {R"({"count":"sess-secret"})", "Could not convert string to integer. Path 'count'."},
        {R"({"ratio":"sess-secret"})", "Could not convert string to number. Path 'ratio'."},
        {R"({"flag":"sess-secret"})", "Could not convert string to boolean. Path 'flag'."},
    };
    // The first three rows fail while the text is parsed and the last three while a member is
    // read, so the messages of both stages are checked for quoted input.
    for (const auto& [text, logged] : rows) {
        log.Clear();
        Profile p;
        EXPECT_FALSE(json.PopulateObject(text, p)) << text;
        EXPECT_TRUE(log.ContainsSubstring(logged)) << text;
        EXPECT_FALSE(log.ContainsSubstring("secret")) << text;
    }
}

TEST_F(JsonSystemTest, ADocumentNestedTooDeeplyFailsInsteadOfExhaustingTheStack) {
    using Table = nlohmann::ordered_map<std::string, UntypedValue>;
    // Builds 100000 nested arrays. Code that recurses once per level could run out of stack on
    // them, which would end the process instead of returning null.
    const std::string deep = R"({"x":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    EXPECT_EQ(json.DeserializeObject<Table>(deep), nullptr);
    EXPECT_TRUE(log.ContainsSubstring("nested deeper than"));

    // Brackets inside texts do not count.
    const auto table = json.DeserializeObject<Table>(R"({"x":")" + std::string(1000, '[') + R"("})");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->at("x").ToText(), std::string(1000, '['));
}

TEST_F(JsonSystemTest, ARecordReachedThroughItsBaseIsWrittenAndPopulatedWhole) {
    Dog dog;
    dog.name = "Rex";
    dog.bark = 2;
    Animal& animal = dog;
    // The object is reached as an Animal, but its registered runtime type Dog decides what is
    // written, so "bark" is included. Being the top-level value, it carries no tag.
    EXPECT_EQ(Write(animal), R"({"name":"Rex","owner":null,"bark":2})");
    ASSERT_TRUE(json.PopulateObject(R"({"bark":5,"owner":"Ann"})", animal));
    EXPECT_EQ(dog.bark, 5);
    EXPECT_EQ(dog.owner, "Ann");

    Cat cat;  // not registered: refused rather than written without its own members
    EXPECT_FALSE(json.SerializeObject(static_cast<const Animal&>(cat)).has_value());
}

TEST_F(JsonSystemTest, EnumerationsReadByNameOrNumber) {
    Profile p;
    ASSERT_TRUE(json.PopulateObject(R"({"mood":"ANGRY"})", p));
    EXPECT_EQ(p.mood, Mood::Angry);
    // The number is the enumerator's value, so 0 is Calm.
    ASSERT_TRUE(json.PopulateObject(R"({"mood":0})", p));
    EXPECT_EQ(p.mood, Mood::Calm);
}

TEST_F(JsonSystemTest, SkipNullLeavesTheMemberOut) {
    EXPECT_EQ(Write(Profile{}).find("skipped"), std::string::npos);
}

TEST_F(JsonSystemTest, TypeTagsAppearOnlyWhereTheRuntimeTypeDiffers) {
    Zoo zoo;
    auto dog = std::make_shared<Dog>();
    dog->name = "Rex";
    dog->bark = 3;
    zoo.star = dog;
    // The same dog is held twice and written out in full both times; the text has no link between
    // the two places.
    zoo.all = {std::make_shared<Animal>(), dog};
    EXPECT_EQ(
        Write(zoo),
        R"({"star":{"$type":"Test.Dog, tests","name":"Rex","owner":null,"bark":3},)"
        R"("all":[{"name":"","owner":null},{"$type":"Test.Dog, tests","name":"Rex","owner":null,"bark":3}],)"
        R"("plant":null})");
    // The top-level value never carries a tag.
    EXPECT_EQ(Write(std::shared_ptr<Animal>(dog)), R"({"name":"Rex","owner":null,"bark":3})");

    const auto back = json.DeserializeObject<Zoo>(Write(zoo));
    ASSERT_NE(back, nullptr);
    // The tag makes the reader build a Dog for a member declared as Animal. The untagged first
    // element of "all" comes back as a plain Animal.
    const auto* star = dynamic_cast<const Dog*>(back->star.get());
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->bark, 3);
    ASSERT_EQ(back->all.size(), 2u);
    EXPECT_EQ(typeid(*back->all[0]), typeid(Animal));
    EXPECT_EQ(typeid(*back->all[1]), typeid(Dog));
}

TEST_F(JsonSystemTest, OnlyRegisteredAssignableTagsAreAccepted) {
    struct Row {
        const char* text;
        bool accepted;
    };
    // Fern derives from Plant in C++, yet its row for "plant" fails: what counts is the base named
    // at registration, not inheritance.
    const Row rows[] = {
        {R"({"star":{"$type":"Test.Dog, tests","bark":1}})", true},
        {R"({"star":{"bark":1,"$type":"Test.Cat, tests"}})", true},  // not first: an ordinary unknown member
        {R"({"star":{"$type":"Test.Cat, tests","lives":1}})", false},  // not registered
        {R"({"star":{"$type":"Test.Fern, tests"}})", false},           // registered, not an Animal
        {R"({"plant":{"$type":"Test.Fern, tests"}})", false},          // registered without Plant as its base
        {R"({"star":{"$type":7}})", false},
    };
    for (const Row& row : rows) {
        // A new Zoo for each row leaves star and plant null, so the tag alone has to choose the
        // type to create.
        Zoo zoo;
        EXPECT_EQ(json.PopulateObject(row.text, zoo), row.accepted) << row.text;
    }
    EXPECT_TRUE(log.ContainsSubstring("Type specified in JSON 'Test.Cat, tests' is not allowed."));

    Zoo cats;
    cats.star = std::make_shared<Cat>();
    EXPECT_FALSE(json.SerializeObject(cats).has_value());  // a derived type must be registered to be written
}

TEST_F(JsonSystemTest, AnExistingSharedRecordIsPopulatedInPlace) {
    Zoo zoo;
    auto dog = std::make_shared<Dog>();
    dog->name = "Rex";
    zoo.star = dog;
    // No tag is needed to reach "bark": the object already held is a Dog and is populated as one,
    // although the member is declared as Animal.
    ASSERT_TRUE(json.PopulateObject(R"({"star":{"bark":4}})", zoo));
    // A tag naming the type already held fills that same object too. The pointer comparison below
    // would fail if a new Dog were made.
    ASSERT_TRUE(json.PopulateObject(R"({"star":{"$type":"Test.Dog, tests","owner":"Ann"}})", zoo));
    EXPECT_EQ(zoo.star, dog);
    EXPECT_EQ(dog->name, "Rex");
    EXPECT_EQ(dog->bark, 4);
    EXPECT_EQ(dog->owner, "Ann");
    // Null releases the member's pointer instead of clearing the object; the local dog still owns
    // it.
    ASSERT_TRUE(json.PopulateObject(R"({"star":null})", zoo));
    EXPECT_EQ(zoo.star, nullptr);
}

TEST_F(JsonSystemTest, PopulateDictionaryMergesByItsThreeRules) {
    auto kept = std::make_shared<Animal>();
    kept->name = "old";
    kept->owner = "Ann";
    auto onlyInData = std::make_shared<Animal>();
    std::map<std::string, std::shared_ptr<Animal>> data{{"a", kept}, {"b", onlyInData}};

    auto incoming = std::make_shared<Animal>();
    incoming->name = "new";  // owner stays none: must not overwrite "Ann"
    auto added = std::make_shared<Animal>();
    const std::map<std::string, std::shared_ptr<Animal>> deserialized{{"a", incoming}, {"c", added}};

    // "a" exists on both sides and is merged into the object already there, "b" is only in data
    // and stays, and "c" is only in the incoming map and is added as the same shared object.
    ASSERT_TRUE(json.PopulateDictionary(data, deserialized));
    EXPECT_EQ(data["a"], kept);
    EXPECT_EQ(kept->name, "new");
    EXPECT_EQ(kept->owner, "Ann");
    EXPECT_EQ(data["b"], onlyInData);
    EXPECT_EQ(data["c"], added);
}

TEST_F(JsonSystemTest, PopulateDictionaryStopsAtTheFirstError) {
    auto early = std::make_shared<Animal>();
    // The null under "b" gives the incoming record nothing to merge into, which makes the call
    // fail. A std::map is walked in key order, so "a" is already merged by then and "c" is not
    // reached.
    std::map<std::string, std::shared_ptr<Animal>> data{{"a", early}, {"b", nullptr}};
    auto a = std::make_shared<Animal>();
    a->name = "merged";
    const std::map<std::string, std::shared_ptr<Animal>> deserialized{
        {"a", a}, {"b", std::make_shared<Animal>()}, {"c", std::make_shared<Animal>()}};
    EXPECT_FALSE(json.PopulateDictionary(data, deserialized));
    EXPECT_EQ(early->name, "merged");
    EXPECT_FALSE(data.contains("c"));
}

TEST_F(JsonSystemTest, UntypedTablesWriteScalarsPlainAndTagLists) {
    // ordered_map keeps the order of insertion, so the expected text follows the assignments
    // below.
    nlohmann::ordered_map<std::string, UntypedValue> parameters;
    parameters["os"] = "ANDROID";
    parameters["version"] = 1.1f;
    parameters["protocol_version"] = 2;
    parameters["debug"] = false;
    parameters["chats"] = std::vector<std::string>{"a", "b"};
    parameters["pet"] = std::shared_ptr<Animal>(std::make_shared<Dog>());
    // Inside an untyped value nothing else tells the type of a list, so it is wrapped in an object
    // with "$type" and "$values". The same list written by itself below is a plain array.
    EXPECT_EQ(Write(parameters), R"({"os":"ANDROID","version":1.1,"protocol_version":2,"debug":false,)"
                                 R"("chats":{"$type":"std::vector<std::string>, std","$values":["a","b"]},)"
                                 R"("pet":{"$type":"Test.Dog, tests","name":"","owner":null,"bark":0}})");
    EXPECT_EQ(Write(std::vector<std::string>{"a", "b"}), R"(["a","b"])");

    const auto back =
        json.DeserializeObject<nlohmann::ordered_map<std::string, UntypedValue>>(Write(parameters));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->at("os").ToText(), "ANDROID");
    EXPECT_EQ(back->at("version").ToText(), "1.1");
    EXPECT_EQ(back->at("chats").ToText(), R"(["a","b"])");
    using Table = nlohmann::ordered_map<std::string, UntypedValue>;
    // An unknown tag inside an untyped value fails the whole document; the value is not kept as a
    // plain object.
    EXPECT_EQ(json.DeserializeObject<Table>(R"({"x":{"$type":"Evil.Type, evil","a":1}})"), nullptr);
}

TEST_F(JsonSystemTest, ReadsARegisteredTypeChosenAtRunTime) {
    const auto made = json.DeserializeObject(typeid(Dog), R"({"bark":2,"name":"Rex"})");
    ASSERT_NE(made, nullptr);
    // static_pointer_cast checks nothing at run time, so it has to name the type that was asked
    // for.
    EXPECT_EQ(std::static_pointer_cast<Dog>(made)->bark, 2);
    // Cat is never registered, so even an empty object gives null.
    EXPECT_EQ(json.DeserializeObject(typeid(Cat), "{}"), nullptr);
}

// Abstract, so no Member can be built directly; an untagged "leader" depends on the creation
// converter for its object.
struct Member {
    virtual ~Member() = default;
    virtual int Level() const = 0;
};
struct ConcreteMember : Member {
    int level = 0;
    int Level() const override { return level; }
    template <class V>
    void Describe(V& v) {
        v("level", level);
    }
};
struct Roster {
    std::shared_ptr<Member> leader;
    template <class V>
    void Describe(V& v) {
        v("leader", leader);
    }
};

TEST(JsonSystemCreatorTest, TheCreationConverterMakesMembersOfItsDeclaredType) {
    struct Creator : JsonCreationConverter<Member> {
        int calls = 0;
        // Receives the declared type Member, not the concrete one, together with the parsed
        // object, so an implementation can look at members such as "level" before choosing what to
        // build.
        std::shared_ptr<Member> Create(std::type_index type, const Json& jObject) override {
            EXPECT_EQ(type, std::type_index(typeid(Member)));
            EXPECT_EQ(jObject.value("level", 0), 6);
            ++calls;
            // The object is returned with level 0; the 6 checked at the end shows that its members
            // are read into it after this call.
            return std::make_shared<ConcreteMember>();
        }
    };
    auto creator = std::make_shared<Creator>();
    JsonSystem json(creator);
    json.Types().Register<ConcreteMember, Member>("Test.ConcreteMember, tests");

    const auto roster = json.DeserializeObject<Roster>(R"({"leader":{"level":6}})");
    ASSERT_NE(roster, nullptr);
    ASSERT_NE(roster->leader, nullptr);
    EXPECT_EQ(roster->leader->Level(), 6);
    EXPECT_EQ(creator->calls, 1);
}

TEST(JsonSystemCreatorTest, BuildingWithoutTheCreatorIsLogged) {
    // Has to exist before json, because the line is logged while JsonSystem is being constructed.
    platform::LogCapture log;
    JsonSystem json(nullptr);
    EXPECT_TRUE(log.ContainsSubstring("without the clan member creation converter"));
}

}  // namespace
}  // namespace core::json
