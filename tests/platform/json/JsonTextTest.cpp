/*
 * These tests check JsonText's parsing and writing against the nlohmann library it builds on.
 * Parsing has to refuse text nested beyond MaxDepth, read everything else as the library does, and
 * report errors without repeating the input. Writing has to keep the member order and cope with
 * invalid UTF-8.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/json/JsonText.h"

namespace platform {
namespace {

// Depth 2 gives "[[]]": balanced text, so only its depth can make it fail.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JsonTextTest, DepthIsLimitedBeforeParsing) {
    struct Row {
        const char* what;
        std::string text;
        bool parses;
    };
    const int limit = JsonText::MaxDepth;
    // Rows with brackets inside a text must parse despite 10000 of them. In the last one, taking
    // the escaped quote for the end of the text would make those brackets count as nesting.
    const Row rows[] = {
        {"at the limit", Nested(limit), true},
        {"one past the limit", Nested(limit + 1), false},
        // Copying "x" when the member after it is added recursed once per level and overflowed the stack.
        {"deep member followed by a sibling", R"({"x":)" + Nested(10000) + R"(,"objects":[]})", false},
        {"objects count like arrays", std::string(limit + 1, '{') + std::string(limit + 1, '}'), false},
        {"brackets inside texts do not count", R"({"x":")" + std::string(10000, '[') + R"("})", true},
        {"an escaped quote does not end the text", R"({"x":"\")" + std::string(10000, '[') + R"("})", true},
    };
    for (const Row& row : rows) {
        std::string error;
        const auto document = JsonText::Parse(row.text, &error);
        EXPECT_EQ(document.has_value(), row.parses) << row.what;
        // The error is filled exactly when parsing fails; success leaves it empty.
        EXPECT_EQ(error.empty(), row.parses) << row.what;
        if (!row.parses) {
            // The limit is spelled out in the expected message, so a change of MaxDepth has to be
            // made here too.
            EXPECT_NE(error.find("nested deeper than 256 levels"), std::string::npos) << row.what;
        }
    }
}

TEST(JsonTextTest, ADocumentAtTheLimitCanBeCopiedAndWritten) {
    // The outer object is one level and the arrays are MaxDepth - 1, which together reach the
    // limit exactly. The second member makes the object grow after the deep one is stored.
    const std::string text = R"({"x":)" + Nested(JsonText::MaxDepth - 1) + R"(,"objects":[]})";
    const auto document = JsonText::Parse(text);
    ASSERT_TRUE(document);
    const JsonText::Json copy = *document;
    EXPECT_EQ(JsonText::Dump(copy), text);
}

// The document reads exactly as the library's own parser reads it: member order, a repeated key keeping
// its first place with the last value, every number kind, escapes, nesting, empty containers.
TEST(JsonTextTest, DocumentsMatchTheLibrarysOwnReading) {
    // The keys run down from k3000 to k1, so a parser that sorted its members or reordered them
    // would be noticed.
    std::string wide = "{";
    for (int i = 3000; i > 0; --i)
        wide += "\"k" + std::to_string(i) + "\":{\"v\":[" + std::to_string(i) + "]},";
    // Repeats a key from the middle of the run. The size must stay 3000, with k5 now holding the
    // text in place of its object.
    wide += "\"k5\":\"again\"}";
    const std::string texts[] = {
        R"({"b":1,"a":2,"c":{"z":[1,2,{"y":null}],"x":true}})",
        R"({"a":1,"b":2,"a":3})",
        R"([18446744073709551615,-9223372036854775808,1.5e300,-0.0,0,1e-7])",
        R"({"s":"line\nbreak \u00e9 \ud83d\ude00 \"q\" \\"})",
        R"([[],{},[{}],{"":{"":[]}}])",
        R"("top")",
        R"(42)",
        wide,
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text.substr(0, 60));
        const auto parsed = JsonText::Parse(text);
        ASSERT_TRUE(parsed.has_value());
        const auto expected = JsonText::Json::parse(text);
        EXPECT_EQ(*parsed, expected);
        EXPECT_EQ(parsed->dump(), expected.dump()) << "same order";
    }
    const auto wideDocument = JsonText::Parse(wide);
    EXPECT_EQ(wideDocument->size(), 3000u);
    EXPECT_EQ(wideDocument->begin().key(), "k3000");
    EXPECT_EQ((*wideDocument)["k5"], "again");
}

TEST(JsonTextTest, ParseErrorsNeverQuoteTheText) {
    // The inputs fail in different ways: an unfinished text, a raw line break inside a text, a
    // bare word, and no text at all.
    for (const char* text :
         {R"({"session":"S3CR3T)", "{\"session\":\"S3CR3T\n\"}", R"({"session":S3CR3T})", ""}) {
        std::string error;
        EXPECT_FALSE(JsonText::Parse(text, &error)) << text;
        EXPECT_NE(error.find("parse error"), std::string::npos) << text;
        // The library's own messages quote the last text read, which could carry a session value
        // into a log, so the marker must not appear.
        EXPECT_EQ(error.find("S3CR3T"), std::string::npos) << error;
    }
}

TEST(JsonTextTest, InvalidUtf8IsWrittenAsTheReplacementCharacter) {
    const JsonText::Json document = {{"name", "ok\xff\xfe!"}, {"n", 1}};
    // Each of the two invalid bytes becomes its own three-byte replacement character, and the
    // valid characters around them are kept.
    EXPECT_EQ(JsonText::Dump(document), "{\"name\":\"ok\xEF\xBF\xBD\xEF\xBF\xBD!\",\"n\":1}");
    EXPECT_EQ(JsonText::Dump(JsonText::Json::array({1}), 2), "[\n  1\n]");
}

}  // namespace
}  // namespace platform
