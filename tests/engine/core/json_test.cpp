/*
 * Checks writing, parsing and member lookup of the Json helpers. Written text must keep member
 * order and number precision and survive a round trip, and failed parses must report a line, a
 * column and a readable reason. Members are read in two ways: the Get functions are lenient and
 * return a fallback, while ReadMember is strict about type and name and reports what was wrong.
 */
#include "engine/core/json.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

TEST(Json, KeepsMemberOrderExactIntegersAndShortFloats) {
    Json record;
    record["Version"] = "1.2";
    record["Level"] = 1;
    record["Experience"] = 0.f;
    // Written with the fewest digits that still identify the float. Widened to a double first, it
    // would come out as 0.10000000149011612.
    record["Stars"] = 0.1f;
    record["Speed"] = 150.f;
    // This is 2^53 + 1, the first whole number that a double cannot hold, so a detour through
    // floating point would show as a changed last digit.
    record["Coins"] = std::int64_t{9007199254740993};  // not exact as a double
    record["Tiny"] = 1.5e-7f;
    record["Nothing"] = nullptr;
    record["Items"] = Json::array();
    record["Name"] = "Kätzchen \"Lumi\"";
    const std::string text = DumpJson(record);
    EXPECT_EQ(
        text,
        R"({"Version":"1.2","Level":1,"Experience":0.0,"Stars":0.1,"Speed":150.0,"Coins":9007199254740993,)"
        R"("Tiny":1.5e-07,"Nothing":null,"Items":[],"Name":"Kätzchen \"Lumi\""})");
    auto back = ParseJson(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, record);
    EXPECT_EQ(DumpJson(*back), text);
    // Members stay in the order of insertion. Sorted by name, "Coins" would come first.
    EXPECT_EQ(back->begin().key(), "Version");
    EXPECT_EQ(GetInt(*back, "Coins", 0), 9007199254740993);

    EXPECT_EQ(DumpJsonPretty(Json::parse(R"({"b":[1,2],"a":{}})")),
              "{\n  \"b\": [\n    1,\n    2\n  ],\n  \"a\": {}\n}");
    // Text that is not UTF-8 is written, not thrown about.
    EXPECT_EQ(DumpJson(Json(std::string("a\xff"))), "\"a\xef\xbf\xbd\"");
}

TEST(Json, ParseErrorsSayWhereAndWhy) {
    struct Case {
        std::string_view text;
        int line, column;
        std::string_view reasonHas;
    };
    // Lines and columns count from 1, and the place is where the parser noticed the error, which
    // can be after its cause. In the second case that is the closing quote of "b" in column 5, and
    // "tru" is refused only at the brace in column 10.
    const Case cases[] = {
        {"{\"a\": 1,}", 1, 9, "unexpected '}'"},                 // a trailing comma
        {"{\n  \"a\": 1\n  \"b\": 2\n}", 3, 5, "expected '}'"},  // a missing comma, at the end of "b"
        {"[1, 2", 1, 6, "unexpected end of input"},              // cut short
        {"", 1, 1, "unexpected end of input"},                   // empty
        {"{\"a\": tru}", 1, 10, "invalid literal"},              // a misspelt word
        {"{} extra", 1, 4, "expected end of input"},             // trailing text
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        JsonError error;
        EXPECT_FALSE(ParseJson(c.text, &error).has_value());
        EXPECT_EQ(error.line, c.line);
        EXPECT_EQ(error.column, c.column);
        EXPECT_NE(error.reason.find(c.reasonHas), std::string::npos) << error.reason;
        // The library's own prefix must not reach the reader of the message.
        EXPECT_EQ(error.reason.find("json.exception"), std::string::npos) << error.reason;
        EXPECT_TRUE(error.Describe().starts_with(fmt::format("line {}, column {}: ", c.line, c.column)));
    }
    EXPECT_FALSE(ParseJson("nul").has_value());  // without a place to report to
}

TEST(Json, TypedMembersFallBackWhenMissingOrMistyped) {
    const Json data = *ParseJson(
        R"({"on":true,"count":3,"big":18446744073709551615,"ratio":0.25,"name":"cat","none":null,
            "NickName":"exact","nickname":"loose","Speed":2})");
    EXPECT_TRUE(GetBool(data, "on", false));
    EXPECT_TRUE(GetBool(data, "count", true));  // a number is no boolean
    EXPECT_EQ(GetInt(data, "count", -1), 3);
    EXPECT_EQ(GetInt(data, "ratio", -1), -1);  // no fractions
    // 2^64 - 1 fits an unsigned 64-bit integer but not a signed one, and must not wrap round to -1
    // by conversion. The fallback happens to be -1 as well.
    EXPECT_EQ(GetInt(data, "big", -1), -1);    // past the signed range
    EXPECT_EQ(GetInt(data, "missing", -1), -1);
    EXPECT_FLOAT_EQ(GetFloat(data, "ratio", 0.f), 0.25f);
    // A whole number may be read as a float, though a fraction may not be read as an integer.
    EXPECT_FLOAT_EQ(GetFloat(data, "count", 0.f), 3.f);
    EXPECT_FLOAT_EQ(GetFloat(data, "name", 9.f), 9.f);
    EXPECT_EQ(GetString(data, "name", "?"), "cat");
    EXPECT_EQ(GetString(data, "none", "?"), "?");
    // An exact name wins; otherwise letter case is ignored.
    EXPECT_EQ(GetString(data, "NickName", ""), "exact");
    // Both spellings match when case is ignored, and the one that comes first in the object is
    // taken.
    EXPECT_EQ(GetString(data, "NICKNAME", ""), "exact");
    EXPECT_EQ(GetInt(data, "speed", 0), 2);
    // An array or a number has no members, so the lookup finds nothing and the getters return
    // their fallback.
    EXPECT_EQ(FindMember(Json::array(), "a"), nullptr);
    EXPECT_EQ(GetInt(Json(5), "a", 7), 7);

    EXPECT_EQ(JsonTypeName(data), "object");
    EXPECT_EQ(JsonTypeName(data["count"]), "number");
    EXPECT_EQ(JsonTypeName(data["ratio"]), "number");
    EXPECT_EQ(JsonTypeName(data["none"]), "null");
}

TEST(Json, StrictMembersKeepTheFieldAndNameTheFirstWrongOne) {
    const Json data = *ParseJson(R"({"on":true,"count":3,"ratio":0.5,"name":"cat"})");
    bool on = false;
    int count = 0, missing = 7;
    float ratio = 0.f;
    std::string name, error;
    // The calls are chained with &&, so reading stops at the first member of a wrong type. A
    // missing member is no error: it returns true and leaves the field at 7.
    EXPECT_TRUE(ReadMember(data, "on", on, error) && ReadMember(data, "count", count, error) &&
                ReadMember(data, "ratio", ratio, error) && ReadMember(data, "name", name, error) &&
                ReadMember(data, "missing", missing, error));
    EXPECT_TRUE(on);
    EXPECT_EQ(count, 3);
    EXPECT_FLOAT_EQ(ratio, 0.5f);
    EXPECT_EQ(name, "cat");
    EXPECT_EQ(missing, 7);
    EXPECT_TRUE(error.empty());

    // Exactly of its type, and of exactly its name.
    EXPECT_FALSE(ReadMember(data, "ratio", count, error));
    EXPECT_EQ(error, "ratio: expected a whole number");
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(ReadMember(data, "count", on, error));
    EXPECT_EQ(error, "count: expected true or false");
    EXPECT_FALSE(ReadMember(data, "on", name, error));
    EXPECT_EQ(error, "on: expected a text");
    EXPECT_FALSE(ReadMember(data, "name", ratio, error));
    EXPECT_EQ(error, "name: expected a number");
    // Unlike the getters, this lookup minds letter case. "Name" therefore counts as missing, which
    // succeeds, although "name" holds a text.
    EXPECT_TRUE(ReadMember(data, "Name", ratio, error));
}

}  // namespace
}  // namespace engine
