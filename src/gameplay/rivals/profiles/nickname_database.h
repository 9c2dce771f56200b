#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Lumiro::Data {

/// The word lists nicknames are made of.
enum class CategoryType : std::int32_t {
    FirstNames = 0,
    LastNames = 1,
    Symbols = 2,
};

struct NicknameCategory {
    CategoryType category = CategoryType::FirstNames;
    std::vector<std::string> nicknames;
};

/// The import file of the authoring step: three arrays of words.
struct NicknameList {
    std::vector<std::string> firstNames;
    std::vector<std::string> lastNames;
    std::vector<std::string> symbols;
};

/// The words rival nicknames are drawn from, by category. The game reads them from a data file
/// (assets/data/nicknames.json, in the form of NicknameList); the words are the game's own invented
/// syllables.
///
/// Limits that keep every nickname short enough for the label above a rival: a name is 1 to
/// MaxWordLength characters, a symbol 1 to MaxSymbolLength, none of them with blanks.
class NicknameDatabase {
public:
    static constexpr size_t MaxWordLength = 12;
    static constexpr size_t MaxSymbolLength = 3;

    std::vector<NicknameCategory> categories;

    /// Reads the game's word file. Throws Corvel::DataError naming the file, the place and the
    /// reason for bad JSON, a missing list, a word that is not text, empty, too long or has blanks, and
    /// a word given twice in one list.
    static NicknameDatabase Load(const std::filesystem::path& file);
    static NicknameDatabase Parse(std::string_view text, std::string_view fileName);

    /// The first category of that kind; one is appended when there is none.
    NicknameCategory& GetCategory(CategoryType type);
    /// The words of a kind; empty when there is no such category.
    [[nodiscard]] const std::vector<std::string>& Words(CategoryType type) const;

    /// Authoring: appends the word unless its category holds it already.
    void AddNickname(CategoryType type, const std::string& nickname);
    /// Authoring: adds a NicknameList file's words after the ones held, without duplicates. A missing
    /// file logs an error and changes nothing; a file that is not a list throws Corvel::DataError.
    void LoadJson(const std::filesystem::path& filePath);
};

}  // namespace Lumiro::Data
