/*
 * Checks money text and its animated counters against real engine objects and an English units
 * sheet written for the test. The fixture builds the localization that both formatters read. The
 * counter cases then make a Text label in the engine's world, start a tween in a local manager and
 * push time through it by hand, reading the label after an update. A destroyed object needs a
 * ProcessDestroys() call before the last case goes on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/localization/TestSheets.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "salon/rules/utilities/MoneyUtils.h"

namespace salon::rules {
namespace {

class MoneyUtilsTest : public ::testing::Test {
  protected:
    // Members are built in declaration order, so sheets must stay above localization, whose
    // initialiser writes the English sheet through it.
    MoneyUtilsTest()
        : localization(std::make_shared<platform::Localization>(
              sheets.Write("EN", platform::testing::TestSheets::EnglishUnits()).Folder())) {
        EXPECT_TRUE(localization->SwitchLanguage(platform::LanguageCode::EN));
    }
    platform::Engine engine;
    platform::testing::TestSheets sheets;
    std::shared_ptr<platform::Localization> localization;
};

TEST_F(MoneyUtilsTest, TextsCarryTheSignAndTheUnit) {
    struct Row {
        double money;
        const char* readable;
        const char* delta;
    };
    // Zero separates the two forms: the plain text has no sign, the delta reads +0. Large values
    // are shown in whole units, so -1.5 billion becomes -2B, not -1B.
    const Row rows[] = {
        {1500, "1,500", "+1,500"},      {-1500, "-1,500", "-1,500"},    {0, "0", "+0"},
        {250'000'000, "250M", "+250M"}, {-1'500'000'000, "-2B", "-2B"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.money);
        EXPECT_EQ(MoneyUtils::ToReadableMoney(*localization, row.money), row.readable);
        EXPECT_EQ(MoneyUtils::ToReadableMoneyDelta(*localization, row.money), row.delta);
    }
}

TEST_F(MoneyUtilsTest, BalanceCounterSwitchesColourAndSignWhereTheValueCrossesZero) {
    platform::tween::TweenManager tweens;
    platform::Ref<platform::ui::Text> label =
        engine.world().CreateGameObject("Label")->AddComponent<platform::ui::Text>();
    const auto green = platform::Color(0, 1, 0, 1);
    const auto red = platform::Color(1, 0, 0, 1);
    auto tween = MoneyUtils::DOMoneyBalance(tweens, localization, label, 100, -50, green, red, 1.0f);

    std::vector<std::string> texts;
    bool crossed = false;
    // Twelve steps of 0.1 s make 1.2 s, past the tween's 1.0 s, so the loop also reaches the final
    // -50 and the ended tween.
    for (int frame = 0; frame < 12; ++frame) {
        tweens.Update(0.1f, 0.1f);
        texts.push_back(label->text);
        const bool negative = label->text.front() == '-';
        // Once below zero the counter stays there: out-quad never turns back.
        if (crossed) {
            EXPECT_TRUE(negative) << label->text;
        }
        crossed = crossed || negative;
        EXPECT_EQ(label->color, negative ? red : green) << label->text;
        if (!negative) {
            EXPECT_EQ(label->text.front(), '+') << label->text;
        }
    }
    EXPECT_TRUE(crossed);
    EXPECT_EQ(texts.back(), "-50");
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(MoneyUtilsTest, CounterSkipsALabelThatIsGone) {
    platform::tween::TweenManager tweens;
    platform::Ref<platform::GameObject> object = engine.world().CreateGameObject("Label");
    platform::Ref<platform::ui::Text> label = object->AddComponent<platform::ui::Text>();
    MoneyUtils::DOMoney(tweens, localization, label, 0, 2000, 1.0f);
    // Half of the 1 s duration: the tween is still running when its label is destroyed, and the
    // later 0.6 s carries it past its end.
    tweens.Update(0.5f, 0.5f);
    EXPECT_NE(label->text, "");
    engine.world().Destroy(*object);
    engine.world().ProcessDestroys();
    tweens.Update(0.6f, 0.6f);  // must not touch the destroyed label
    EXPECT_EQ(label.Get(), nullptr);
}

}  // namespace
}  // namespace salon::rules
