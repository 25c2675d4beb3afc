#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/json/JsonText.h"

namespace platform {
namespace {

std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JsonTextTest, DepthIsLimitedBeforeParsing) {
    struct Row {
        const char* what;
        std::string text;
        bool parses;
    };
    const int limit = JsonText::MaxDepth;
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
        EXPECT_EQ(error.empty(), row.parses) << row.what;
        if (!row.parses) {
            EXPECT_NE(error.find("nested deeper than 256 levels"), std::string::npos) << row.what;
        }
    }
}

TEST(JsonTextTest, ADocumentAtTheLimitCanBeCopiedAndWritten) {
    const std::string text = R"({"x":)" + Nested(JsonText::MaxDepth - 1) + R"(,"objects":[]})";
    const auto document = JsonText::Parse(text);
    ASSERT_TRUE(document);
    const JsonText::Json copy = *document;
    EXPECT_EQ(JsonText::Dump(copy), text);
}

TEST(JsonTextTest, ParseErrorsNeverQuoteTheText) {
    for (const char* text :
         {R"({"session":"S3CR3T)", "{\"session\":\"S3CR3T\n\"}", R"({"session":S3CR3T})", ""}) {
        std::string error;
        EXPECT_FALSE(JsonText::Parse(text, &error)) << text;
        EXPECT_NE(error.find("parse error"), std::string::npos) << text;
        EXPECT_EQ(error.find("S3CR3T"), std::string::npos) << error;
    }
}

TEST(JsonTextTest, InvalidUtf8IsWrittenAsTheReplacementCharacter) {
    const JsonText::Json document = {{"name", "ok\xff\xfe!"}, {"n", 1}};
    EXPECT_EQ(JsonText::Dump(document), "{\"name\":\"ok\xEF\xBF\xBD\xEF\xBF\xBD!\",\"n\":1}");
    EXPECT_EQ(JsonText::Dump(JsonText::Json::array({1}), 2), "[\n  1\n]");
}

}  // namespace
}  // namespace platform
