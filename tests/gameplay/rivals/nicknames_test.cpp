/*
 * Checks how rivals' nicknames are made and how their word lists are read. A generator draws from
 * a shared database of first names, last names and symbols, with the random source passed in on
 * each call, so a seed fixes the result. The shipped word file serves the tests of variety and
 * length, while a tiny hand-made database makes the exact shape of each style predictable. The
 * last two tests cover the database itself: strict parsing with a precise message, and importing a
 * file into lists that already hold words.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "engine/core/random.h"
#include "foundation/template/data_error.h"
#include "gameplay/rivals/profiles/nickname_generator.h"
#include "rivals_fixture.h"

namespace Lumiro::Data {
namespace {

// Reads the real word file below LUMIRO_SOURCE_DIR, so a bad edit to that file fails the tests
// that call this.
std::shared_ptr<NicknameDatabase> Shipped() {
    return std::make_shared<NicknameDatabase>(
        NicknameDatabase::Load(std::filesystem::path(LUMIRO_SOURCE_DIR) / "assets/data/nicknames.json"));
}

// With a single last name and a single symbol, the words in a result can differ only by the first
// name passed in, and the tests can spell out each possible outcome.
std::shared_ptr<NicknameDatabase> Small(std::vector<std::string> first) {
    auto database = std::make_shared<NicknameDatabase>();
    database->GetCategory(CategoryType::FirstNames).nicknames = std::move(first);
    database->GetCategory(CategoryType::LastNames).nicknames = {"Vronkel"};
    database->GetCategory(CategoryType::Symbols).nicknames = {"~"};
    return database;
}

// Empty text counts as no number, which keeps std::stoi below from throwing on it. The lambda
// takes unsigned char because std::isdigit is undefined for negative values.
bool AllDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

TEST(RivalsNicknames, TheSameSeedGivesTheSameNicknames) {
    // One generator serves all the draws, so equal lists also show that it carries nothing over
    // from one draw to the next.
    NicknameGenerator generator(Shipped());
    auto draw = [&](std::uint64_t seed) {
        engine::Random random(seed);
        std::vector<std::string> names;
        for (int i = 0; i < 50; ++i) names.push_back(generator.GenerateNickname(random));
        return names;
    };
    EXPECT_EQ(draw(7), draw(7));
    EXPECT_NE(draw(7), draw(8));
    std::set<std::string> distinct;
    for (auto& n : draw(7)) distinct.insert(n);
    // Of 50 names at least 41 must differ, which leaves room for nine repeats.
    EXPECT_GT(distinct.size(), 40u) << "nicknames should rarely repeat in a race";
}

TEST(RivalsNicknames, EveryStyleHasItsShapeAndStaysWithinTheLengthLimit) {
    NicknameGenerator generator(Shipped());
    engine::Random random(3);
    // ASSERT ends the test at the first bad name, which is streamed into the message, instead of
    // reporting up to 3000 failures.
    for (int i = 0; i < 3000; ++i) {
        std::string name = generator.GenerateNickname(random);
        ASSERT_FALSE(name.empty());
        ASSERT_LE(name.size(), NicknameGenerator::MaxLength) << name;
        ASSERT_EQ(name.find(' '), std::string::npos) << name;
    }

    NicknameGenerator small(Small({"Zibbo", "Q"}));
    for (int i = 0; i < 200; ++i) {
        // "Zibbo" has five letters and the symbol one, so the result has six, such as "Zi~bbo".
        // With "Q" there is no place inside the name, so "Q~" is the one answer.
        std::string modified = small.GenerateModifiedName(random);
        EXPECT_TRUE(modified == "Q~" ||
                    (modified.size() == 6 && modified[0] == 'Z' && modified.find('~') != 0))
            << modified;  // never in front; at the end of a one-letter name

        std::string scrambled = small.GenerateRandomString(random);
        EXPECT_GE(scrambled.size(), 5u);
        EXPECT_LE(scrambled.size(), 9u);
        EXPECT_TRUE(
            std::all_of(scrambled.begin(), scrambled.end(), [](unsigned char c) { return std::isalnum(c); }));

        std::string combo = small.GenerateComboName(random);
        // "Vronkel" has seven letters. In "Zibbo~Vronkel42" it starts at 6, so the number starts
        // at 13 and reads "42". The view points into combo, which lives until the end of this
        // pass.
        std::string_view number = std::string_view(combo).substr(combo.find("Vronkel") + 7);
        EXPECT_TRUE(combo.rfind("Zibbo~Vronkel", 0) == 0 || combo.rfind("Q~Vronkel", 0) == 0) << combo;
        // This has to stop the test on failure, because std::stoi throws on text that is no
        // number.
        ASSERT_TRUE(AllDigits(number)) << combo;
        EXPECT_GE(std::stoi(std::string(number)), 1);
        EXPECT_LE(std::stoi(std::string(number)), 999);

        std::string gamer = small.GenerateGamerName(random);
        // The digits follow the underscore: in "ZIBBO_42" it stands at 5, so the view starts at 6.
        // This style also puts the name in capitals.
        std::string_view digits = std::string_view(gamer).substr(gamer.find('_') + 1);
        EXPECT_TRUE(gamer.rfind("ZIBBO_", 0) == 0 || gamer.rfind("Q_", 0) == 0) << gamer;
        ASSERT_TRUE(AllDigits(digits)) << gamer;
        EXPECT_GE(std::stoi(std::string(digits)), 10);
        EXPECT_LE(std::stoi(std::string(digits)), 98);
    }
}

TEST(RivalsNicknames, AnEmptyDatabaseAnswersUnknown) {
    NicknameGenerator generator(std::make_shared<NicknameDatabase>());
    engine::Random random(1);
    EXPECT_EQ(generator.GenerateSimpleName(random), "Unknown");
    EXPECT_EQ(generator.GenerateGamerName(random).rfind("UNKNOWN_", 0), 0u);
    std::string combo = generator.GenerateComboName(random);
    EXPECT_EQ(combo.rfind("UnknownUnknownUnknown", 0), 0u);
    // "Unknown" has seven letters and stands in for the first name, the symbol and the last name
    // in turn, so the number starts at 3 * 7 = 21.
    EXPECT_TRUE(AllDigits(std::string_view(combo).substr(21))) << combo;
}

TEST(RivalsNicknames, TheWordFileIsRefusedWithThePlaceAndTheReason) {
    struct Case {
        std::string text, message;
    };
    // Each text has one fault. Places count from 0, so the repeated third name is firstNames[2].
    // The length cases sit one past the limit: "Zubbertashkin" has 13 letters against 12, and the
    // symbol 4 characters against 3.
    const Case cases[] = {
        {"[]", "words.json: the word lists should be an object"},
        {R"({"firstNames":["Zibbo"],"lastNames":[]})", "words.json: \"symbols\" is missing"},
        {R"({"firstNames":"Zibbo","lastNames":[],"symbols":[]})", "words.json: firstNames should be a list"},
        {R"({"firstNames":["Zibbo",3],"lastNames":[],"symbols":[]})",
         "words.json: firstNames[1]: should be text, not number"},
        {R"({"firstNames":[""],"lastNames":[],"symbols":[]})", "words.json: firstNames[0]: is empty"},
        {R"({"firstNames":[],"lastNames":["Zubbertashkin"],"symbols":[]})",
         "words.json: lastNames[0]: \"Zubbertashkin\" is longer than 12 characters"},
        {R"({"firstNames":[],"lastNames":[],"symbols":["~~~~"]})",
         "words.json: symbols[0]: \"~~~~\" is longer than 3"},
        {R"({"firstNames":["Zib bo"],"lastNames":[],"symbols":[]})",
         "words.json: firstNames[0]: \"Zib bo\" has a blank"},
        {R"({"firstNames":["Zibbo","Kroom","Zibbo"],"lastNames":[],"symbols":[]})",
         "words.json: firstNames[2]: \"Zibbo\" is given twice"},
    };
    for (const auto& c : cases) {
        try {
            (void)NicknameDatabase::Parse(c.text, "words.json");
            // Reached only when Parse did not throw. An exception of another type is not caught
            // here, and GoogleTest reports it as a failure of the whole test.
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const Corvel::DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    auto shipped = Shipped();
    EXPECT_GE(shipped->Words(CategoryType::FirstNames).size(), 30u);
    EXPECT_GE(shipped->Words(CategoryType::LastNames).size(), 20u);
    EXPECT_FALSE(shipped->Words(CategoryType::Symbols).empty());
}

using RivalsNicknameAuthoring = fixtures::RivalsFixture;

TEST_F(RivalsNicknameAuthoring, ImportingAddsNewWordsAfterTheOldOnes) {
    NicknameDatabase database;
    database.AddNickname(CategoryType::FirstNames, "Zibbo");
    // Adding a word a second time leaves the list as it was.
    database.AddNickname(CategoryType::FirstNames, "Zibbo");
    const auto file = root / "import.json";
    // Parse refuses a list that gives a word twice, but importing accepts it: "Zibbo" is already
    // known and the second "Kroom" is passed over, so one new word joins the list.
    Put(file, R"({"firstNames":["Kroom","Zibbo","Kroom"],"lastNames":["Vronkel"],"symbols":[]})");
    database.LoadJson(file);
    EXPECT_EQ(database.Words(CategoryType::FirstNames), (std::vector<std::string>{"Zibbo", "Kroom"}));
    EXPECT_EQ(database.Words(CategoryType::LastNames), (std::vector<std::string>{"Vronkel"}));
    // The log counts the entries in the file, not the words added: 3 first names, although just
    // one of them was new.
    EXPECT_TRUE(Logged("Loaded: Firstnames - 3 --- Lastnames - 1 --- Symbols - 0"));

    // A file that cannot be loaded costs one logged error. Nothing is thrown, and the words
    // already held stay.
    database.LoadJson(root / "missing.json");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("missing.json"), std::string::npos);
    EXPECT_EQ(database.Words(CategoryType::FirstNames).size(), 2u);
}

}  // namespace
}  // namespace Lumiro::Data
