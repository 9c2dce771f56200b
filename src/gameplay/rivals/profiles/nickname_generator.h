#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "gameplay/rivals/profiles/nickname_database.h"

namespace engine {
class Random;
}

namespace Lumiro::Data {

/// Makes rival nicknames in five styles from a NicknameDatabase, drawing on the engine's random
/// generator (so a seed repeats them). A component of the menu scene; the players search hands it on.
///
/// | style    | result                                                          | example      |
/// |----------|-----------------------------------------------------------------|--------------|
/// | simple   | a first name                                                    | Zibbo        |
/// | modified | a first name with a symbol inserted after its first character   | Zi_bbo       |
/// | random   | 5 to 9 letters and digits                                       | q7XubT       |
/// | combo    | first name, symbol, last name, a number from 1 to 999          | Zibbo_Vronk42|
/// | gamer    | the first name in capitals, "_", a number from 10 to 98         | ZIBBO_17     |
///
/// A word of an empty or missing list is "Unknown". With the database's limits no nickname is longer
/// than MaxLength.
class NicknameGenerator final : public engine::Component {
public:
    static constexpr size_t MaxLength =
        2 * NicknameDatabase::MaxWordLength + NicknameDatabase::MaxSymbolLength + 3;

    explicit NicknameGenerator(std::shared_ptr<const NicknameDatabase> database)
        : database(std::move(database)) {}

    /// A nickname in a style drawn first (each equally likely).
    [[nodiscard]] std::string GenerateNickname() const;
    [[nodiscard]] std::string GenerateSimpleName() const;

    /// The same on a generator of the caller's (for tools).
    [[nodiscard]] std::string GenerateNickname(engine::Random& random) const;
    [[nodiscard]] std::string GenerateSimpleName(engine::Random& random) const;
    [[nodiscard]] std::string GenerateModifiedName(engine::Random& random) const;
    [[nodiscard]] std::string GenerateRandomString(engine::Random& random) const;
    [[nodiscard]] std::string GenerateComboName(engine::Random& random) const;
    [[nodiscard]] std::string GenerateGamerName(engine::Random& random) const;

    [[nodiscard]] const NicknameDatabase& Database() const { return *database; }

private:
    [[nodiscard]] std::string RandomWord(CategoryType type, engine::Random& random) const;

    std::shared_ptr<const NicknameDatabase> database;
};

}  // namespace Lumiro::Data
