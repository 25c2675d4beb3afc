/*
 * Runs a GachaController on small JSON documents with a fixed list of random draws, then compares
 * the printed result, the counts left on the lines and the bounds asked for. A launch draws once
 * for the chest, then for each roll a probability below 10000 and, if that passes, a prize index
 * and a quantity, with one more draw before the quantity when the prize is a choice list. That
 * order is part of what is tested: a draw added, dropped or swapped in the controller shifts the
 * meaning of the later numbers.
 */
#include <gtest/gtest.h>

#include "framework_extras/gacha/GachaController.h"
#include "framework_extras/gacha/ScriptedRandom.h"
#include "platform/log/LogCapture.h"

namespace framework_extras::gacha {
namespace {

using testing::ScriptedRandom;

// Categories shared by the cases: "chars" holds three characters, "gold" and "gem" one resource each,
// "pets" one choice list of two items.
const std::string Categories = R"("categories":{
    "chars":[{"type":"CHARACTERS","json":"a"},{"type":"CHARACTERS","json":"b"},{"type":"CHARACTERS","json":"c"}],
    "gold":[{"type":"RESOURCES","json":"gold"}],
    "gem":[{"type":"RESOURCES","json":"gem"}],
    "pets":[{"type":"ITEMS","json":"%x,y"}],
    "empty":[]})";

// A document with one gacha "g" of one chest holding the given members.
std::string OneChest(const std::string& chestMembers) {
    // The members are pasted after a comma, so they must be non-empty and carry no comma at their
    // end. The single weight of 1 gives the chest draw a bound of 1, so the first scripted number
    // of each launch has to be 0.
    return "{" + Categories + R"(,"gachas":{"g":[{"id":"c1","weight":1,)" + chestMembers + "}]}}";
}

struct Gacha {
    // Declared before the controller because members are built in this order and the controller is
    // given this pointer. Sharing it lets a test add draws between launches and read the recorded
    // bounds.
    std::shared_ptr<ScriptedRandom> random;
    GachaController controller;
    Gacha(const std::string& document, std::initializer_list<int32_t> draws)
        : random(std::make_shared<ScriptedRandom>(draws)), controller(random) {
        // A non-fatal check, since the ASSERT macros return from their function and cannot be used
        // in a constructor.
        EXPECT_TRUE(controller.SetDefinition(document));
    }
    // The marker keeps a launch without a value apart from one that succeeds with no prizes and
    // prints "[]".
    std::string Launch() { return controller.Launch("g").value_or("<null>"); }
    // Refers to the controller's own line, not a copy, so the qty read here is what the launches
    // have left.
    PrizeChest& Line(std::size_t index) { return controller.gachas.at("g")[0].prizes[index]; }
};

TEST(GachaControllerTest, ResultsArePrintedCompactInTheirKeyOrder) {
    // chest, then per roll: probability, prize, quantity
    Gacha gacha(OneChest(R"("prizes":[{"category":"chars","qty":3,"force_qty":"1-2","hightlight":true},
                                      {"category":"chars","qty":2,"force_qty":"1","probability":0}])"),
                {0, 9999, 0, 1, 5000, 2, 0, 0, 1, 0, 0});
    // After the chest draw 0, the rolls are (9999, 0, 1), (5000, 2, 0) and (0, 1, 0): "a" with 1 +
    // 1 = 2, then "c" and "b" with 1 each. The eleventh draw is the probability draw of the second
    // line.
    EXPECT_EQ(gacha.Launch(),
              R"([{"min":1,"max":2,"json":"a","highlight":true,"value":2,"type":"CHARACTERS"},)"
              R"({"min":1,"max":2,"json":"c","highlight":true,"value":1,"type":"CHARACTERS"},)"
              R"({"min":1,"max":2,"json":"b","highlight":true,"value":1,"type":"CHARACTERS"}])");
    EXPECT_EQ(gacha.random->Left(), 0u);
    EXPECT_EQ(gacha.Line(0).qty, 0);
    EXPECT_EQ(gacha.Line(1).qty, 2);  // probability 0 never rolls
}

TEST(GachaControllerTest, EachRollPassesWhenTheDrawIsBelowTheProbability) {
    // Probability 0.25 becomes the limit 2500: 2499 passes and yields "b", while 2500 fails and
    // ends the line, although two of its three rolls are unused.
    Gacha gacha(OneChest(R"("prizes":[{"category":"chars","qty":3,"force_qty":"1","probability":0.25}])"),
                {0, 2499, 1, 0, 2500});
    EXPECT_EQ(gacha.Launch(),
              R"([{"min":1,"max":1,"json":"b","highlight":false,"value":1,"type":"CHARACTERS"}])");
    EXPECT_EQ(gacha.Line(0).qty, 2);  // stopped early: the rest of its count stays
    EXPECT_EQ(gacha.random->bounds, (std::vector<int32_t>{1, 10000, 3, 1, 10000}));
}

TEST(GachaControllerTest, CountsRunDownAcrossLaunchesUntilTheDefinitionIsSetAgain) {
    const std::string document = OneChest(R"("prizes":[{"category":"chars","qty":2,"force_qty":"1"}])");
    // The first launch uses seven draws, one for the chest and three for each of the two rolls.
    // The eighth is the chest draw of the second launch, which finds the count at 0.
    Gacha gacha(document, {0, 0, 0, 0, 0, 1, 0, 0});
    EXPECT_NE(gacha.Launch(), "[]");
    EXPECT_EQ(gacha.Launch(), "[]");
    ASSERT_TRUE(gacha.controller.SetDefinition(document));
    gacha.random->Add({0, 0, 2, 0, 0, 0, 0});
    EXPECT_EQ(gacha.Launch().substr(0, 2), "[{");
}

TEST(GachaControllerTest, LinesWithoutRollsKeepTheColumnPositionsOfLaterLines) {
    // The first line has no qty and gives no result, yet the gold line is still column 2. It rolls
    // 1 + 2 = 3 and is raised to the forced 5.
    Gacha gacha(OneChest(R"("force_total":5,"force_total_columns":[2],
                            "prizes":[{"category":"chars","force_qty":"1"},
                                      {"category":"gold","qty":1,"force_qty":"1-9"}])"),
                {0, 0, 0, 2});
    EXPECT_EQ(gacha.Launch(),
              R"([{"min":1,"max":9,"json":"gold","highlight":false,"value":5,"type":"RESOURCES"}])");
}

TEST(GachaControllerTest, AChoiceListYieldsOneOfItsAlternatives) {
    for (const auto& [draw, expected] : {std::pair{0, "x"}, std::pair{1, "y"}}) {
        // The fourth number picks the alternative and is drawn before the quantity, so the two
        // cannot be swapped in the script.
        Gacha gacha(OneChest(R"("prizes":[{"category":"pets","qty":1,"force_qty":"1"}])"),
                    {0, 0, 0, draw, 0});
        EXPECT_EQ(gacha.Launch(), std::string(R"([{"min":1,"max":1,"json":")") + expected +
                                      R"(","highlight":false,"value":1,"type":"ITEMS"}])");
    }
}

TEST(GachaControllerTest, ADuplicateKeptAfterFifteenAttemptsStaysOutOfTheForcedTotal) {
    Gacha gacha(OneChest(R"("force_total":10,"force_total_columns":[1,2],
                            "prizes":[{"category":"gold","qty":1,"force_qty":"3"},
                                      {"category":"gold","qty":1,"force_qty":"1-5"}])"),
                {0, 0, 0, 0, 0});
    // Each attempt draws both the prize and the quantity again. Fourteen give 1 + 0; the last
    // gives 1 + 4 = 5, and that is the value kept. An empty script afterwards shows there was no
    // sixteenth attempt.
    for (int attempt = 0; attempt < 15; ++attempt) gacha.random->Add({0, attempt == 14 ? 4 : 0});
    EXPECT_EQ(gacha.Launch(),
              R"([{"min":3,"max":3,"json":"gold","highlight":false,"value":3,"type":"RESOURCES"},)"
              R"({"min":1,"max":5,"json":"gold","highlight":false,"value":5,"type":"RESOURCES"}])");
    EXPECT_EQ(gacha.random->Left(), 0u);
}

TEST(GachaControllerTest, AForcedTotalMovesResultsWithinTheirRangesInColumnOrder) {
    Gacha raise(OneChest(R"("force_total":10,"force_total_columns":[1,2],
                            "prizes":[{"category":"gold","qty":1,"force_qty":"1-5"},
                                      {"category":"gem","qty":1,"force_qty":"2-8"}])"),
                {0, 0, 0, 2, 0, 0, 2});
    // The rolls are gold 1 + 2 = 3 and gem 2 + 2 = 4, which is 3 short of 10. Gold comes first and
    // takes 2 up to its maximum of 5; gem takes the remaining 1.
    const std::string raised = raise.Launch();
    EXPECT_NE(raised.find(R"("json":"gold","highlight":false,"value":5)"), std::string::npos) << raised;
    EXPECT_NE(raised.find(R"("json":"gem","highlight":false,"value":5)"), std::string::npos) << raised;

    // Below the rolled 5 + 6: the latest roll of the column is lowered first, down to its minimum.
    Gacha lower(OneChest(R"("force_total":4,"force_total_columns":[1],
                            "prizes":[{"category":"chars","qty":2,"force_qty":"1-9"}])"),
                {0, 0, 0, 4, 0, 1, 5});
    // The excess is 11 - 4 = 7: "b" gives up 5 on its way from 6 to 1, and "a" the other 2, from 5
    // to 3.
    const std::string lowered = lower.Launch();
    EXPECT_NE(lowered.find(R"("json":"a","highlight":false,"value":3)"), std::string::npos) << lowered;
    EXPECT_NE(lowered.find(R"("json":"b","highlight":false,"value":1)"), std::string::npos) << lowered;
}

TEST(GachaControllerTest, ChestsArePickedByWeightAndAZeroWeightNever) {
    const std::string document = "{" + Categories + R"(,"gachas":{"g":[{"id":"none","weight":0},
        {"id":"three","weight":3},{"id":"one","weight":1}]}})";
    // With weights 0, 3 and 1 the bound is 4: draws 0 to 2 fall to "three" and 3 to "one". The
    // unknown gacha must not draw, as the script is used up by then.
    Gacha gacha(document, {0, 2, 3});
    EXPECT_EQ(gacha.controller.GetRandomChest("g")->id, "three");
    EXPECT_EQ(gacha.controller.GetRandomChest("g")->id, "three");
    EXPECT_EQ(gacha.controller.GetRandomChest("g")->id, "one");
    EXPECT_EQ(gacha.random->bounds, (std::vector<int32_t>{4, 4, 4}));
    EXPECT_EQ(gacha.controller.GetRandomChest("other"), nullptr);
}

TEST(GachaControllerTest, UnknownNamesGiveNullAndLaterDocumentsKeepEarlierGachas) {
    Gacha gacha(OneChest(R"("prizes":[])"), {0});
    // The only scripted draw has to survive this call, because the launch of "g" at the end needs
    // it for its chest.
    EXPECT_EQ(gacha.controller.Launch("other"), std::nullopt);
    ASSERT_TRUE(gacha.controller.SetDefinition(R"({"gachas":{"h":[{"id":"c2","weight":2}]}})"));
    EXPECT_TRUE(gacha.controller.gachas.contains("g"));
    EXPECT_TRUE(gacha.controller.gachas.contains("h"));
    EXPECT_TRUE(gacha.controller.categories.contains("chars"));
    EXPECT_FALSE(gacha.controller.definition.contains("categories"));  // the document last given
    EXPECT_EQ(gacha.Launch(), "[]");
}

TEST(GachaControllerTest, InconsistentDefinitionsAreRefusedWithALineAndChangeNothing) {
    struct Row {
        const char* name;
        std::string document;
        const char* logged;
    };
    // Columns count from 1, so with a single line both 0 and 2 are out of range. The constructor
    // expects SetDefinition to accept these documents; it is the launch that refuses them.
    const Row rows[] = {
        {"missing category", OneChest(R"("prizes":[{"category":"nope","qty":1,"force_qty":"1"}])"),
         "missing or empty category \"nope\""},
        {"empty category", OneChest(R"("prizes":[{"category":"empty","qty":1,"force_qty":"1"}])"),
         "missing or empty category \"empty\""},
        {"no quantity range", OneChest(R"("prizes":[{"category":"gold","qty":1}])"), "has no quantity range"},
        {"forced column past the lines",
         OneChest(
             R"("force_total":3,"force_total_columns":[2],"prizes":[{"category":"gold","qty":1,"force_qty":"1"}])"),
         "forced column 2 is not one of its 1 lines"},
        {"forced column 0",
         OneChest(
             R"("force_total":3,"force_total_columns":[0],"prizes":[{"category":"gold","qty":1,"force_qty":"1"}])"),
         "forced column 0"},
        {"weights adding up to 0",
         "{" + Categories + R"(,"gachas":{"g":[{"id":"c1","weight":0,"prizes":[]}]}})",
         "has no chest to pick"},
    };
    for (const Row& row : rows) {
        // A new capture for each row, made before the launch, so that the text looked for comes
        // from this row.
        platform::LogCapture log;
        Gacha gacha(row.document, {0});
        EXPECT_EQ(gacha.controller.Launch("g"), std::nullopt) << row.name;
        EXPECT_TRUE(log.ContainsSubstring(row.logged)) << row.name;
        const auto& prizes = gacha.controller.gachas.at("g")[0].prizes;
        // The row about weights has no prize lines to index. In the others a qty still at 1 shows
        // that the refused launch used up no roll.
        if (!prizes.empty()) {
            EXPECT_EQ(prizes[0].qty, 1) << row.name;
        }
    }
}

TEST(GachaControllerTest, ADocumentOfTheWrongShapeIsLoggedAndChangesNothing) {
    platform::LogCapture log;
    // The list type is spelled out because make_shared cannot deduce an argument from bare braces.
    GachaController controller(std::make_shared<ScriptedRandom>(std::initializer_list<int32_t>{}));
    EXPECT_FALSE(controller.SetDefinition(R"({"gachas":{"g":[{"id":"c","weight":"heavy"}]}})"));
    EXPECT_FALSE(controller.SetDefinition("not json"));
    EXPECT_TRUE(controller.gachas.empty());
    EXPECT_TRUE(log.ContainsSubstring("GachaController: the gacha definition is not"));
}

TEST(GachaControllerTest, RemovedPrizesLeaveTheDrawUntilTheNextDefinition) {
    Gacha gacha(OneChest(R"("prizes":[{"category":"chars","qty":1,"force_qty":"1"}])"), {});
    gacha.controller.RemoveJsonFromCategoriesPrizes("b");
    gacha.controller.RemoveJsonFromCategoriesPrizes("x");  // a choice list compares as its whole text
    // "b" was in the middle, so this also shows that the remaining prizes keep their order.
    const auto& chars = gacha.controller.categories.at("chars").prizes;
    ASSERT_EQ(chars.size(), 2u);
    EXPECT_EQ(chars[0].json, "a");
    EXPECT_EQ(chars[1].json, "c");
    EXPECT_EQ(gacha.controller.categories.at("pets").prizes.size(), 1u);
}

}  // namespace
}  // namespace framework_extras::gacha
