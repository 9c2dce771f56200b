/*
 * Builds a nickname by drawing a style and then the parts that style needs, all from one random
 * generator. The overloads without a parameter forward to the others with the engine's generator.
 * Since each draw advances that generator, the order and number of draws decide what a seed
 * produces.
 */
#include "gameplay/rivals/profiles/nickname_generator.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/host/engine.h"

namespace Lumiro::Data {
namespace {

constexpr std::string_view Alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

}  // namespace

// An empty list answers without drawing, so filling it later shifts what the same seed gives
// afterwards. The upper bound of Range is exclusive, which keeps the index inside the list.
std::string NicknameGenerator::RandomWord(CategoryType type, engine::Random& random) const {
    if (!database || database->Words(type).empty()) return "Unknown";
    const auto& words = database->Words(type);
    return words[static_cast<size_t>(random.Range(0, static_cast<int>(words.size())))];
}

std::string NicknameGenerator::GenerateNickname() const {
    return GenerateNickname(GetEngine().GetRandom());
}
std::string NicknameGenerator::GenerateSimpleName() const {
    return GenerateSimpleName(GetEngine().GetRandom());
}

std::string NicknameGenerator::GenerateNickname(engine::Random& random) const {
    // Draws 0 to 4; `default` stands for 4.
    switch (random.Range(0, 5)) {
        case 0:
            return GenerateSimpleName(random);
        case 1:
            return GenerateModifiedName(random);
        case 2:
            return GenerateRandomString(random);
        case 3:
            return GenerateComboName(random);
        default:
            return GenerateGamerName(random);
    }
}

std::string NicknameGenerator::GenerateSimpleName(engine::Random& random) const {
    return RandomWord(CategoryType::FirstNames, random);
}

// For "Zibbo" the position is 1 to 4, so "_" at 2 gives "Zi_bbo". "Z" takes it at 1 and becomes
// "Z_".
std::string NicknameGenerator::GenerateModifiedName(engine::Random& random) const {
    std::string name = RandomWord(CategoryType::FirstNames, random);
    std::string symbol = RandomWord(CategoryType::Symbols, random);
    // Never in front; at the end of a one-letter name.
    int at = random.Range(1, static_cast<int>(name.size()));
    if (name.size() <= 1) at = static_cast<int>(name.size());
    name.insert(static_cast<size_t>(at), symbol);
    return name;
}

std::string NicknameGenerator::GenerateRandomString(engine::Random& random) const {
    // Gives 5 to 9 characters, each drawn separately, so repeats are possible.
    int length = random.Range(5, 10);
    std::string out;
    for (int i = 0; i < length; ++i)
        out += Alphabet[static_cast<size_t>(random.Range(0, static_cast<int>(Alphabet.size())))];
    return out;
}

// The parts are drawn into locals first because the evaluation order of function arguments is
// unspecified, and a seed has to repeat the name. The symbol is drawn after the last name but
// printed before it.
std::string NicknameGenerator::GenerateComboName(engine::Random& random) const {
    std::string first = RandomWord(CategoryType::FirstNames, random);
    std::string last = RandomWord(CategoryType::LastNames, random);
    std::string symbol = RandomWord(CategoryType::Symbols, random);
    int number = random.Range(1, 1000);
    return fmt::format("{}{}{}{}", first, symbol, last, number);
}

std::string NicknameGenerator::GenerateGamerName(engine::Random& random) const {
    // A copy of the word, so the capitals below do not reach the database. Only a to z change;
    // other characters stay as they are.
    std::string name = RandomWord(CategoryType::FirstNames, random);
    for (char& c : name)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return fmt::format("{}_{}", name, random.Range(10, 99));
}

}  // namespace Lumiro::Data
