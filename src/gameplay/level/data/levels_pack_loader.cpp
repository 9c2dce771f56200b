/*
 * Reads the level catalogue from JSON into a LevelsPack and refuses anything it does not
 * recognise. Load reads the file, Parse turns the text into a JSON tree, and a Reader walks that
 * tree from Pack down through Level and Row to single values. The path to the current value is
 * passed along, so each error names the exact place. The first problem throws LevelsPackError, so
 * a caller gets a complete pack or none.
 */
#include "gameplay/level/data/levels_pack_loader.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/core/json.h"

namespace Lumiro::LevelManagement {

namespace {

using engine::DumpJsonShort;
using engine::Json;

/// Walks one catalogue, keeping the file name and the path to the value read for every message.
class Reader {
public:
    Reader(std::string file, const std::filesystem::path& folder) : file(std::move(file)), folder(folder) {}

    // Being noreturn, it lets a function that returns a value end in a call to Fail, as Difficulty
    // does.
    [[noreturn]] void Fail(const std::string& place, const std::string& reason) const {
        throw LevelsPackError(file, place, reason);
    }

    void ExpectObject(const Json& value, const std::string& place) const {
        if (!value.is_object())
            Fail(place, fmt::format("expected an object, found {}", DumpJsonShort(value)));
    }

    /// Refuses members not in `allowed`.
    void OnlyMembers(const Json& object, const std::string& place,
                     std::initializer_list<std::string_view> allowed) const {
        // Catches misspelt names, which would otherwise silently fall back to defaults. It reads
        // keys, so callers first make sure that the value is an object. A new catalogue field must
        // be added to its caller's list too, or it is refused here.
        for (auto it = object.begin(); it != object.end(); ++it) {
            bool known = false;
            for (auto name : allowed) known = known || it.key() == name;
            if (!known) {
                std::string names;
                for (auto name : allowed) {
                    if (!names.empty()) names.append(", ");
                    names.append(name);
                }
                Fail(Join(place, it.key()), fmt::format("unknown member; expected one of {}", names));
            }
        }
    }

    // "levels[2]" and "id" give "levels[2].id"; an empty place gives just "id", which is how
    // top-level members are named.
    static std::string Join(const std::string& place, std::string_view key) {
        std::string joined = place;
        if (!joined.empty()) joined.push_back('.');
        joined.append(key);
        return joined;
    }

    // The pointer refers into the parsed tree and is good only while that tree lives. Null means
    // the member is absent; a member written as JSON null is present and goes on to fail the
    // caller's type check.
    const Json* Member(const Json& object, std::string_view key) const {
        auto it = object.find(std::string(key));
        return it == object.end() ? nullptr : &*it;
    }

    // The fallback is for an absent member only. An optional text that is present but empty is
    // returned empty, while a required one must be present and not empty.
    std::string String(const Json& object, const std::string& place, std::string_view key, bool required,
                       std::string fallback = {}) const {
        const Json* value = Member(object, key);
        if (!value) {
            if (required) Fail(Join(place, key), "missing; it is required");
            return fallback;
        }
        if (!value->is_string())
            Fail(Join(place, key), fmt::format("expected a text, found {}", DumpJsonShort(*value)));
        auto text = value->get<std::string>();
        if (required && text.empty()) Fail(Join(place, key), "is empty");
        return text;
    }

    std::int32_t Int(const Json& object, const std::string& place, std::string_view key,
                     std::int32_t fallback) const {
        const Json* value = Member(object, key);
        if (!value) return fallback;
        // A number written with a fraction, such as 5.0, is refused too, since it is parsed as
        // floating point.
        if (!value->is_number_integer())
            Fail(Join(place, key), fmt::format("expected a whole number, found {}", DumpJsonShort(*value)));
        // Read as 64 bits so that the range is checked before narrowing. The upper limit of
        // 1000000000 fits in 32 bits, so the cast below keeps the value.
        auto number = value->get<std::int64_t>();
        if (number < 0 || number > 1'000'000'000)
            Fail(Join(place, key), fmt::format("{} is out of range (0 to 1000000000)", number));
        return static_cast<std::int32_t>(number);
    }

    float Float(const Json& object, const std::string& place, std::string_view key, float fallback) const {
        const Json* value = Member(object, key);
        if (!value) return fallback;
        if (!value->is_number())
            Fail(Join(place, key), fmt::format("expected a number, found {}", DumpJsonShort(*value)));
        return value->get<float>();
    }

    LevelThemes Theme(const Json& object, const std::string& place, std::string_view key) const {
        // An absent theme means Laboratory, but one that is present must match a name exactly:
        // "city" is refused.
        std::string name = String(object, place, key, false, "Laboratory");
        auto theme = ParseLevelTheme(name);
        if (!theme)
            Fail(Join(place, key),
                 fmt::format(
                     "unknown theme \"{}\"; expected Laboratory, City, Shaft, Factory, Prison or Ruins",
                     name));
        return *theme;
    }

    LevelDifficulty Difficulty(const Json& object, const std::string& place) const {
        // Absent means Easy. The names are compared by exact case, and no value falls through to a
        // default.
        std::string name = String(object, place, "difficulty", false, "Easy");
        if (name == "Easy") return LevelDifficulty::Easy;
        if (name == "Medium") return LevelDifficulty::Medium;
        if (name == "Hard") return LevelDifficulty::Hard;
        if (name == "Impossible") return LevelDifficulty::Impossible;
        Fail(Join(place, "difficulty"),
             fmt::format("unknown difficulty \"{}\"; expected Easy, Medium, Hard or Impossible", name));
    }

    // `row` arrives holding the defaults and is overwritten member by member, so a row of
    // {"money": 50} changes Money and keeps the other three amounts.
    FinishRewards::PlaceReward Row(const Json& rewards, const std::string& place, std::string_view key,
                                   FinishRewards::PlaceReward row) const {
        const Json* value = Member(rewards, key);
        if (!value) return row;
        std::string at = Join(place, key);
        ExpectObject(*value, at);
        OnlyMembers(*value, at, {"money", "diamonds", "stars", "experience"});
        row.Money = Int(*value, at, "money", row.Money);
        row.Diamonds = Int(*value, at, "diamonds", row.Diamonds);
        row.Stars = Int(*value, at, "stars", row.Stars);
        row.Experience = Int(*value, at, "experience", row.Experience);
        return row;
    }

    void CheckFile(const std::string& place, const std::string& relative) const {
        // With no levels folder there is nothing to check against, so a catalogue can be parsed
        // without its files being present.
        if (folder.empty()) return;
        std::error_code error;
        // The error_code overload does not throw on a file system error; it returns false, so such
        // a failure is reported as a missing file with its place in the catalogue.
        if (!std::filesystem::is_regular_file(folder / relative, error))
            Fail(place, fmt::format("no file \"{}\" in the levels folder", relative));
    }

    // Builds one entry, for the guided level and the ordinary ones alike. `ids` is shared by all
    // calls for one pack and grows with each.
    std::shared_ptr<const LevelTemplate> Level(const Json& value, const std::string& place, bool guide,
                                               const std::vector<ThemeLibraryPair>& themes,
                                               std::set<std::string>& ids) const {
        ExpectObject(value, place);
        OnlyMembers(value, place, {"id", "name", "map", "theme", "difficulty", "rewards", "recordings"});
        auto level = std::make_shared<LevelTemplate>();
        level->isGuideLevel = guide;
        level->levelsFolder = folder;
        level->levelId = String(value, place, "id", true);
        // insert reports false when the id is already there, so the later of two equal ids is the
        // one named in the message. The guided level's id counts as well.
        if (!ids.insert(level->levelId).second)
            Fail(Join(place, "id"), fmt::format("\"{}\" is already the id of another level", level->levelId));
        level->name = String(value, place, "name", true);
        level->map = String(value, place, "map", true);
        CheckFile(Join(place, "map"), level->map);
        // Each level gets its own copy of the theme table, so a level can describe its theme
        // without the pack.
        level->levelThemeManager = LevelThemeManager(Theme(value, place, "theme"), themes);
        level->levelDifficulty = Difficulty(value, place);
        if (const Json* rewards = Member(value, "rewards")) {
            std::string at = Join(place, "rewards");
            ExpectObject(*rewards, at);
            OnlyMembers(*rewards, at, {"first", "second", "third", "others"});
            // The table already holds FinishRewards::Default, so a place the catalogue omits keeps
            // its default reward.
            auto& table = level->finishRewards;
            table.FirstPlaceReward = Row(*rewards, at, "first", table.FirstPlaceReward);
            table.SecondPlaceReward = Row(*rewards, at, "second", table.SecondPlaceReward);
            table.ThirdPlaceReward = Row(*rewards, at, "third", table.ThirdPlaceReward);
            table.OtherPlacesReward = Row(*rewards, at, "others", table.OtherPlacesReward);
        }
        if (const Json* recordings = Member(value, "recordings")) {
            std::string at = Join(place, "recordings");
            if (!recordings->is_array())
                Fail(at, fmt::format("expected a list of files, found {}", DumpJsonShort(*recordings)));
            // The recordings keep their catalogue order, and one bad item refuses the whole
            // catalogue, with its index in the message, such as "levels[0].recordings[1]".
            for (size_t i = 0; i < recordings->size(); ++i) {
                std::string itemPlace = fmt::format("{}[{}]", at, i);
                const Json& item = (*recordings)[i];
                if (!item.is_string() || item.get<std::string>().empty())
                    Fail(itemPlace, fmt::format("expected a file name, found {}", DumpJsonShort(item)));
                CheckFile(itemPlace, item.get<std::string>());
                level->botGhostsPatterns.push_back(item.get<std::string>());
            }
        }
        return level;
    }

    // The themes are read first because every level is given the finished table, and the guided
    // level before the list, so its id is taken first.
    std::shared_ptr<LevelsPack> Pack(const Json& root) const {
        ExpectObject(root, "(top)");
        OnlyMembers(root, "", {"chapterName", "themes", "guideLevel", "levels"});
        std::vector<ThemeLibraryPair> themes;
        if (const Json* list = Member(root, "themes")) {
            if (!list->is_array())
                Fail("themes", fmt::format("expected a list, found {}", DumpJsonShort(*list)));
            for (size_t i = 0; i < list->size(); ++i) {
                std::string place = fmt::format("themes[{}]", i);
                const Json& item = (*list)[i];
                ExpectObject(item, place);
                OnlyMembers(item, place, {"theme", "name", "preview", "spriteLibrary"});
                // Checked separately because Theme would otherwise fill in Laboratory, and an
                // entry lacking its theme would pass as the presentation of that one.
                if (!Member(item, "theme")) Fail(Join(place, "theme"), "missing; it is required");
                themes.push_back({Theme(item, place, "theme"), String(item, place, "name", false),
                                  String(item, place, "preview", false),
                                  String(item, place, "spriteLibrary", false)});
            }
        }
        std::set<std::string> ids;
        const Json* guide = Member(root, "guideLevel");
        if (!guide) Fail("guideLevel", "missing; the pack needs its guided first level");
        auto guideLevel = Level(*guide, "guideLevel", true, themes, ids);
        const Json* list = Member(root, "levels");
        if (!list) Fail("levels", "missing; the pack needs at least one level");
        if (!list->is_array())
            Fail("levels", fmt::format("expected a list of levels, found {}", DumpJsonShort(*list)));
        if (list->empty()) Fail("levels", "is empty; the pack needs at least one level");
        std::vector<LevelViewData> levels;
        // The position in the catalogue's list becomes the level index, so reordering the list
        // renumbers the levels.
        for (size_t i = 0; i < list->size(); ++i)
            levels.emplace_back(Level((*list)[i], fmt::format("levels[{}]", i), false, themes, ids));
        return std::make_shared<LevelsPack>(std::move(levels), LevelViewData(std::move(guideLevel)),
                                            String(root, "", "chapterName", false));
    }

private:
    std::string file;
    // A reference, so the folder must outlive the Reader; Parse uses the Reader only as a
    // temporary within one statement.
    const std::filesystem::path& folder;
};

}  // namespace

// The base class is initialised first, so the message is formatted before the three texts are
// moved into the members. It reads like "levels.json: levels[2].id: is empty".
LevelsPackError::LevelsPackError(std::string file, std::string place, std::string reason)
    : std::runtime_error(fmt::format("{}: {}: {}", file, place, reason)),
      file(std::move(file)),
      place(std::move(place)),
      reason(std::move(reason)) {}

std::shared_ptr<LevelsPack> LevelsPackLoader::Load(const std::filesystem::path& file) const {
    std::ifstream in(file, std::ios::binary);
    // Reports the full path, since a wrong path is the likely cause; errors in the content carry
    // only the file name.
    if (!in) throw LevelsPackError(file.string(), "(file)", "cannot be opened; is the path right?");
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.filename().string());
}

std::shared_ptr<LevelsPack> LevelsPackLoader::Parse(std::string_view text,
                                                    const std::string& fileName) const {
    engine::JsonError error;
    auto root = engine::ParseJson(text, &error);
    // A syntax error has no member path yet, so the line and column take its place in the message.
    if (!root)
        throw LevelsPackError(fileName, fmt::format("line {}, column {}", error.line, error.column),
                              error.reason);
    return Reader(fileName, levelsFolder).Pack(*root);
}

}  // namespace Lumiro::LevelManagement
