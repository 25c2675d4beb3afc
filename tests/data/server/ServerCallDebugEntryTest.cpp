/*
 * Feeds reply texts to a debug entry and checks the codes it extracts and the warning it logs when
 * a text cannot be read. The warning quotes the reply, so a second test makes sure that the
 * session value is masked in it.
 */
#include <gtest/gtest.h>

#include "data/server/ServerCallDebugEntry.h"
#include "platform/log/LogCapture.h"

using data::server::ServerCallDebugEntry;

TEST(ServerCallDebugEntry, ResponseFillsCodesThatArePresentAndWarnsOnUnreadableText) {
    struct Case {
        const char* response;
        int result;
        int error;
        bool warns;
    };
    // -99 marks a code that was not read. An array is valid JSON without the members, so it passes
    // silently, while a `result` of the wrong type warns just like broken text.
    const Case cases[] = {
        {R"({"result":1,"errorCode":99})", 1, 99, false},
        {R"({"result":2})", 2, -99, false},
        {R"([1,2])", -99, -99, false},
        {"<html>", -99, -99, true},
        {R"({"result":"x"})", -99, -99, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.response);
        platform::LogCapture log;
        ServerCallDebugEntry entry;
        entry.set_response(c.response);
        EXPECT_EQ(entry.response(), c.response);
        EXPECT_EQ(entry.resultCode, c.result);
        EXPECT_EQ(entry.errorCode, c.error);
        EXPECT_EQ(log.ContainsSubstring("Unable to deserialize server reply:\n" + std::string(c.response) +
                                        "\nException: "),
                  c.warns);
    }
}

TEST(ServerCallDebugEntry, WarningMasksTheSession) {
    // The session is followed by a missing value, cut off before its closing quote, or followed by
    // stray text. Masking must cope with all three, though none of them parses.
    for (const char* reply :
         {R"({"session":"S3CR3T","result":)", R"({"session":"S3CR3T)", R"({"session":"S3CR3T" x)"}) {
        SCOPED_TRACE(reply);
        platform::LogCapture log;
        ServerCallDebugEntry entry;
        entry.set_response(reply);
        EXPECT_TRUE(log.ContainsSubstring(R"({"session":"***")"));
        EXPECT_TRUE(log.ContainsSubstring("\nException: [json.exception.parse_error"));
        // Covers the exception text too, since the JSON library's parse errors quote the last text
        // read.
        EXPECT_FALSE(log.ContainsSubstring("S3CR3T"));
    }
}
