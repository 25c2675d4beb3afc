/*
 * Checks how inbox records turn raw JSON fields into usable values: a message's type string into
 * an enum, a text record into the string to show, and a claim count into notifications. Text
 * lookup has two paths, chosen by the translate flag: a key looked up in the localization sheets,
 * or the record's own per-language strings. Log captures tell an expected fallback from a reported
 * one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/json/IJsonSystem.h"
#include "data/JsonServiceFixture.h"
#include "data/records/inbox/InBoxModel.h"
#include "data/records/inbox/Message.h"
#include "data/records/inbox/TextType.h"
#include "platform/localization/Localization.h"
#include "platform/log/LogCapture.h"

namespace data::records::inbox {
namespace {

TEST(Message, TypeParsesTrimmedByNameIgnoringCase) {
    using T = Message::MessageType;
    struct Case {
        std::optional<std::string> type;
        T expected;
    };
    // Both "postcard" and a null type end as NONE, but they differ in the log: an unknown name is
    // an error, a missing one is not. The single capture spans all five cases, so the count after
    // the loop proves both.
    const Case cases[] = {{"REWARDS", T::REWARDS},
                          {"  friend_request ", T::FRIEND_REQUEST},
                          {"Message_From", T::MESSAGE_FROM},
                          {"postcard", T::NONE},
                          {std::nullopt, T::NONE}};
    platform::LogCapture log;
    for (const Case& c : cases) {
        Message message;
        message.type = c.type;
        EXPECT_EQ(message.GetType(), c.expected) << c.type.value_or("null");
    }
    EXPECT_EQ(log.Count(platform::LogType::Error), 1);  // only the unknown name
}

TEST(TextType, TranslatedKeysReadTheirSheetAndOthersTheCurrentLanguage) {
    platform::Localization localization;
    ASSERT_TRUE(localization.SwitchLanguage(platform::LanguageCode::EN));
    TextType text;
    text.translate = true;
    text.key = "MESSAGE_GIFT_TITLE";
    EXPECT_EQ(text.GetText(localization), localization.Get("MESSAGE_GIFT_TITLE", "MESSAGES"));
    EXPECT_NE(text.GetText(localization), "MESSAGE_GIFT_TITLE");  // the sheet holds it
    // A slash selects the sheet: "UI" names it, the second part is the key, and the third part is
    // dropped. The key without a slash above fell back to the "MESSAGES" sheet.
    text.key = "UI/UI_QUIT_ALERT_TITLE/ignored";
    EXPECT_EQ(text.GetText(localization), localization.Get("UI_QUIT_ALERT_TITLE", "UI"));

    platform::LogCapture log;
    text.key = "";
    EXPECT_EQ(text.GetText(localization), "");
    EXPECT_TRUE(
        log.Contains("#InBox# The translation key of the title is empty or null, but the 'translate' field "
                     "is set to true."));

    // With translate off the empty key no longer matters; the map is read by the code of the
    // current language.
    text.translate = false;
    text.translations["ES"] = "Hola";
    text.translations["EN"] = "Hello";
    EXPECT_EQ(text.GetText(localization), "Hello");
    // The map has ES and EN but no JA, so the result is empty rather than another language's text.
    ASSERT_TRUE(localization.SwitchLanguage(platform::LanguageCode::JA));
    EXPECT_EQ(text.GetText(localization), "");  // no text for the current language
}

TEST(InBoxModel, PopulatingTheCountNotifiesClaimSubscribers) {
    const auto json = datatest::MakeJsonSystem();
    InBoxModel inbox;
    std::vector<int> counts;
    const auto countSubscription = inbox.SubscribeToClaimed([&](int count) { counts.push_back(count); });
    ASSERT_TRUE(json->PopulateObject(R"({"message_count":3})", inbox));
    ASSERT_TRUE(json->PopulateObject(R"({"message_count":3})", inbox));
    // Subscribing delivers the current 0 at once, the first read delivers 3, and the second read
    // changes nothing and stays silent.
    EXPECT_EQ(counts, (std::vector<int>{0, 3}));
}

}  // namespace
}  // namespace data::records::inbox
