/*
 * Checks that Guid makes random version 4 identifiers, reads and writes their text, and compares,
 * orders and hashes them by value. The random source is passed in with a seed, so the runs can be
 * repeated.
 */
#include "engine/core/guid.h"

#include <gtest/gtest.h>

#include <unordered_set>

#include "engine/core/random.h"

namespace engine {
namespace {

TEST(Guid, RandomIdentifiersAreVersionFourTextRepeatingForASeed) {
    // Both generators start from the same seed and must be drawn from in step, one identifier each
    // per round. An extra draw from either would make the texts differ from then on.
    Random random(42), again(42);
    std::unordered_set<std::string> seen;
    for (int i = 0; i < 500; ++i) {
        Guid guid = Guid::NewRandom(random);
        std::string text = guid.ToString();
        ASSERT_EQ(text.size(), 36u);
        for (size_t c = 0; c < text.size(); ++c) {
            // The groups have 8, 4, 4, 4 and 12 digits, which puts the dashes at these indices.
            if (c == 8 || c == 13 || c == 18 || c == 23)
                ASSERT_EQ(text[c], '-');
            else
                ASSERT_TRUE((text[c] >= '0' && text[c] <= '9') || (text[c] >= 'a' && text[c] <= 'f')) << text;
        }
        EXPECT_EQ(text[14], '4');
        // The digit at 19 starts with the variant bits 10, which leaves 8, 9, a and b.
        EXPECT_NE(std::string_view("89ab").find(text[19]), std::string_view::npos) << text;
        EXPECT_EQ(guid.Version(), 4);
        EXPECT_EQ(NewGuidText(again), text);
        EXPECT_TRUE(seen.insert(text).second);
    }
}

TEST(Guid, ParsesItsTextFormsAndRefusesOthers) {
    const std::string text = "3f2c1b9e-5d4a-4e8f-9b7c-0a1d2e3f4a5b";
    auto guid = Guid::Parse(text);
    ASSERT_TRUE(guid.has_value());
    EXPECT_EQ(guid->ToString(), text);
    // The bytes stand in the order of the text, so the first pair of digits is byte 0 and the last
    // pair byte 15.
    EXPECT_EQ(guid->Bytes()[0], 0x3f);
    EXPECT_EQ(guid->Bytes()[15], 0x5b);
    EXPECT_EQ(Guid::Parse("3F2C1B9E-5D4A-4E8F-9B7C-0A1D2E3F4A5B"), guid);
    EXPECT_EQ(Guid::Parse("{" + text + "}"), guid);
    EXPECT_TRUE(Guid::Parse("00000000-0000-0000-0000-000000000000")->IsNil());

    for (std::string_view bad : {
             "",
             "3f2c1b9e5d4a4e8f9b7c0a1d2e3f4a5b",       // no dashes
             "3f2c1b9e-5d4a-4e8f-9b7c-0a1d2e3f4a5",    // one digit short
             "3f2c1b9e-5d4a-4e8f-9b7c-0a1d2e3f4a5bb",  // one too many
             "3f2c1b9e-5d4a-4e8f-9b7c_0a1d2e3f4a5b",   // wrong separator
             "3f2c1b9e-5d4a-4e8f-9b7c-0a1d2e3f4a5g",   // not hexadecimal
             "3f2c1b9e5-d4a-4e8f-9b7c-0a1d2e3f4a5b",   // dash misplaced
             "{3f2c1b9e-5d4a-4e8f-9b7c-0a1d2e3f4a5b",  // unbalanced brace
         }) {
        EXPECT_FALSE(Guid::IsValid(bad)) << bad;
    }
}

TEST(Guid, OrdersAndHashesByValue) {
    Random random(7);
    Guid a = Guid::NewRandom(random), b = Guid::NewRandom(random);
    EXPECT_NE(a, b);
    EXPECT_EQ(a, *Guid::Parse(a.ToString()));
    // For two different identifiers exactly one of the two orders must hold.
    EXPECT_TRUE((a < b) != (b < a));
    std::unordered_set<Guid> set{a, b, a};
    EXPECT_EQ(set.size(), 2u);
}

}  // namespace
}  // namespace engine
