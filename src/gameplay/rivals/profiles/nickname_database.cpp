/*
 * Turns a JSON file of word lists into nickname categories, along two paths that share one list
 * reader. Load and Parse build a new database strictly, so a missing list or a bad word throws and
 * no half-filled database is returned. LoadJson merges a file into an existing database leniently:
 * it accepts missing lists and unchecked words, and AddNickname drops the duplicates. Lookups take
 * the first category of a kind.
 */
#include "gameplay/rivals/profiles/nickname_database.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/storage/file_io.h"
#include "foundation/template/data_error.h"

namespace Lumiro::Data {
namespace {

using engine::Json;

// Indexed by the numeric value of CategoryType, so the order must follow the enumerators:
// LastNames is 1 and picks "lastNames".
constexpr std::string_view ListNames[] = {"firstNames", "lastNames", "symbols"};

// Reads one list in file order. `strict` decides whether a missing list is an error or simply
// empty, and whether the words are checked; a list that is not an array, or an entry that is not
// text, throws either way.
std::vector<std::string> ReadWords(const Json& root, CategoryType type, std::string_view fileName,
                                   bool strict) {
    std::string_view key = ListNames[static_cast<int>(type)];
    const Json* list = engine::FindMember(root, key);
    if (!list) {
        if (strict) throw Corvel::DataError(fmt::format("{}: \"{}\" is missing", fileName, key));
        return {};
    }
    if (!list->is_array()) throw Corvel::DataError(fmt::format("{}: {} should be a list", fileName, key));
    const size_t limit =
        type == CategoryType::Symbols ? NicknameDatabase::MaxSymbolLength : NicknameDatabase::MaxWordLength;
    std::vector<std::string> words;
    // Filled in strict mode only, since the lenient caller leaves duplicates to AddNickname.
    std::set<std::string, std::less<>> seen;
    for (size_t i = 0; i < list->size(); ++i) {
        // Throws, so the code after a failed check never runs. The index is zero-based: an empty
        // fourth first name reports "firstNames[3]: is empty" after the file name.
        auto fail = [&](std::string_view reason) {
            throw Corvel::DataError(fmt::format("{}: {}[{}]: {}", fileName, key, i, reason));
        };
        const Json& item = (*list)[i];
        if (!item.is_string()) fail(fmt::format("should be text, not {}", engine::JsonTypeName(item)));
        std::string word = item.get<std::string>();
        if (strict) {
            if (word.empty()) fail("is empty");
            if (word.size() > limit) fail(fmt::format("\"{}\" is longer than {} characters", word, limit));
            if (word.find_first_of(" \t\r\n") != std::string::npos)
                fail(fmt::format("\"{}\" has a blank", word));
            if (!seen.insert(word).second) fail(fmt::format("\"{}\" is given twice", word));
        }
        words.push_back(std::move(word));
    }
    return words;
}

}  // namespace

// Passes the path on as text so that parse errors can name the file.
NicknameDatabase NicknameDatabase::Load(const std::filesystem::path& file) {
    auto text = engine::ReadFile(file);
    if (!text) throw Corvel::DataError(text.Error());
    return Parse(*text, file.string());
}

NicknameDatabase NicknameDatabase::Parse(std::string_view text, std::string_view fileName) {
    engine::JsonError error;
    auto json = engine::ParseJson(text, &error);
    if (!json) throw Corvel::DataError(fmt::format("{}: {}", fileName, error.Describe()));
    if (!json->is_object())
        throw Corvel::DataError(fmt::format("{}: the word lists should be an object", fileName));
    // Each kind gets its category here, even when its list is empty, so a later GetCategory finds
    // it without appending.
    NicknameDatabase database;
    for (CategoryType type : {CategoryType::FirstNames, CategoryType::LastNames, CategoryType::Symbols})
        database.categories.push_back({type, ReadWords(*json, type, fileName, true)});
    return database;
}

// Appending may reallocate `categories`, so a reference from an earlier call must not be kept
// across a call that could add a kind.
NicknameCategory& NicknameDatabase::GetCategory(CategoryType type) {
    for (auto& c : categories)
        if (c.category == type) return c;
    categories.push_back({type, {}});
    return categories.back();
}

const std::vector<std::string>& NicknameDatabase::Words(CategoryType type) const {
    // Static, because the function returns a reference and a local empty list would be gone by the
    // time the caller reads it.
    static const std::vector<std::string> none;
    for (const auto& c : categories)
        if (c.category == type) return c.nicknames;
    return none;
}

void NicknameDatabase::AddNickname(CategoryType type, const std::string& nickname) {
    auto& words = GetCategory(type).nicknames;
    if (std::find(words.begin(), words.end(), nickname) == words.end()) words.push_back(nickname);
}

void NicknameDatabase::LoadJson(const std::filesystem::path& filePath) {
    // With an error code the check does not throw; a path that cannot be examined counts as
    // missing as well.
    std::error_code exists;
    if (!std::filesystem::exists(filePath, exists)) {
        engine::Log::Error("Файл {} не найден!", filePath.string());
        return;
    }
    auto text = engine::ReadFile(filePath);
    if (!text) throw Corvel::DataError(text.Error());
    engine::JsonError error;
    auto json = engine::ParseJson(*text, &error);
    if (!json) throw Corvel::DataError(fmt::format("{}: {}", filePath.string(), error.Describe()));
    if (!json->is_object())
        throw Corvel::DataError(fmt::format("{}: the word lists should be an object", filePath.string()));
    size_t counts[3] = {};
    for (CategoryType type : {CategoryType::FirstNames, CategoryType::LastNames, CategoryType::Symbols}) {
        // The list is read to its end before its first word is added, so a bad entry adds nothing
        // from its own list.
        std::vector<std::string> words = ReadWords(*json, type, filePath.string(), false);
        // Counts the words read, including those AddNickname then skips as already held.
        counts[static_cast<int>(type)] = words.size();
        for (const auto& w : words) AddNickname(type, w);
    }
    engine::Log::Info("Loaded: Firstnames - {} --- Lastnames - {} --- Symbols - {}", counts[0], counts[1],
                      counts[2]);
}

}  // namespace Lumiro::Data
