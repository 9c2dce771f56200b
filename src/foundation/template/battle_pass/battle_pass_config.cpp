/*
 * Turns battle pass JSON into levels with a regular and a premium cell, writes it back, and
 * answers lookups by level number or cell GUID. Parse passes each entry through ReadGuid and
 * ReadCell, which calls ReadReward; a failed check throws a DataError naming the place, so no
 * half-read configuration is returned. Validate fills empty GUIDs and fits the list to
 * TotalLevels. Run it before ToText on a configuration with empty GUIDs, because Parse rejects
 * those.
 */
#include "foundation/template/battle_pass/battle_pass_config.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/guid.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/storage/file_io.h"
#include "foundation/template/data_error.h"

namespace Corvel {
namespace {

using engine::Json;

// Indexed by the value of RewardType, in both directions, so the order must match the enum. These
// names are also what the file stores, so renaming one makes existing files fail to load.
constexpr const char* rewardTypeNames[] = {"Money", "Diamonds", "Skin", "SkinSet", "Graffiti"};

/// A place in the file for messages: "battle_pass.json: Levels[2] (level 3).RegularCell".
struct Place {
    // A view, not a copy: the file name passed to Parse must outlive the Place.
    std::string_view file;
    std::string where;
    [[noreturn]] void Fail(std::string_view reason) const {
        throw DataError(fmt::format("{}: {}: {}", file, where, reason));
    }
    // Returns a longer path and leaves this one as it was, so one level's place serves both its
    // cells. Two calls can give "Levels[2] (level 3).RegularCell.reward".
    [[nodiscard]] Place In(std::string_view member) const {
        return {file, where + "." + std::string(member)};
    }
};

// Reads a required GUID. Absent, null and empty values share one message, since Validate can fill
// those in, while a malformed one gets its own.
std::string ReadGuid(const Json& object, std::string_view key, const Place& place,
                     std::set<std::string>& seen) {
    const Json* m = engine::FindMember(object, key);
    if (!m || m->is_null() || (m->is_string() && m->get<std::string>().empty()))
        place.Fail(fmt::format(
            "\"{}\" is missing; every level and cell needs a GUID (the validation gives them)", key));
    if (!m->is_string() || !engine::Guid::IsValid(m->get<std::string>()))
        place.Fail(fmt::format("\"{}\" should be a GUID such as 3f2c1b9e-5d4a-4e8f-9b7c-0a1d2e3f4a5b", key));
    std::string guid = m->get<std::string>();
    // The set is shared by the whole parse, so a cell may not reuse a level's GUID either; insert
    // reports false for a value already there.
    if (!seen.insert(guid).second) place.Fail(fmt::format("GUID {} is used twice", guid));
    return guid;
}

// Builds the reward class that "Type" names; that type also decides which JSON form "Value" must
// have. "Name" may be left out and is then empty.
std::shared_ptr<const IReward> ReadReward(const Json& json, const Place& place) {
    if (!json.is_object()) place.Fail("a reward should be an object");
    const Json* typeMember = engine::FindMember(json, "Type");
    if (!typeMember || !typeMember->is_string()) place.Fail("\"Type\" should name the reward's type");
    auto type = ParseRewardType(typeMember->get<std::string>());
    if (!type)
        place.Fail(fmt::format("\"{}\" is not a reward type (Money, Diamonds, Skin, SkinSet, Graffiti)",
                               typeMember->get<std::string>()));
    std::string name = engine::GetString(json, "Name", "");
    const Json* value = engine::FindMember(json, "Value");
    if (!value) place.Fail("\"Value\" is missing");
    switch (*type) {
        case RewardType::Money:
        case RewardType::Diamonds: {
            // The range is tested on 64 bits before the cast below narrows the number: 3000000000
            // is refused here, as it is above 2147483647, and 2.5 fails the integer test.
            if (!value->is_number_integer() ||
                value->get<std::int64_t>() < std::numeric_limits<std::int32_t>::min() ||
                value->get<std::int64_t>() > std::numeric_limits<std::int32_t>::max())
                place.Fail("\"Value\" should be a whole number");
            auto amount = static_cast<std::int32_t>(value->get<std::int64_t>());
            if (*type == RewardType::Money) return std::make_shared<MoneyReward>(name, amount);
            return std::make_shared<DiamondsReward>(name, amount);
        }
        case RewardType::Skin:
        case RewardType::Graffiti: {
            if (!value->is_string()) place.Fail("\"Value\" should be a text");
            if (*type == RewardType::Skin)
                return std::make_shared<SkinReward>(name, value->get<std::string>());
            return std::make_shared<GraffitiReward>(name, value->get<std::string>());
        }
        case RewardType::SkinSet: {
            if (!value->is_array()) place.Fail("\"Value\" should be a list of skin names");
            std::vector<std::string> names;
            // An empty list passes and gives a set with no skins.
            for (const auto& element : *value) {
                if (!element.is_string()) place.Fail("\"Value\" should be a list of skin names");
                names.push_back(element.get<std::string>());
            }
            return std::make_shared<SkinSetReward>(name, std::move(names));
        }
    }
    // The cases above all return or throw. Fail never returns, so the function needs no value
    // here.
    place.Fail("unknown reward type");
}

// The cell and its GUID are required but the reward is not: an absent or null "reward" gives a
// cell whose reward pointer is null.
BattlePassLevelCell ReadCell(const Json& level, std::string_view key, const Place& levelPlace,
                             std::set<std::string>& seen) {
    Place place = levelPlace.In(key);
    const Json* cell = engine::FindMember(level, key);
    if (!cell || !cell->is_object()) place.Fail("the cell is missing");
    std::string guid = ReadGuid(*cell, "guid", place, seen);
    std::shared_ptr<const IReward> reward;
    if (const Json* r = engine::FindMember(*cell, "reward"); r && !r->is_null())
        reward = ReadReward(*r, place.In("reward"));
    return {std::move(guid), std::move(reward)};
}

// Mirrors ReadCell, so the member names must stay the same in both. A cell without a reward is
// written with an explicit null, which ReadCell accepts.
Json WriteCell(const BattlePassLevelCell& cell) {
    Json json = Json::object();
    json["guid"] = cell.GUID();
    if (!cell.Reward()) {
        json["reward"] = nullptr;
        return json;
    }
    Json reward = Json::object();
    reward["Type"] = NameOf(cell.Reward()->Type());
    reward["Name"] = cell.Reward()->Name();
    std::visit(
        [&reward](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            // Chosen at compile time for each type the reward's value can hold: a list of names
            // becomes a JSON array, anything else is assigned as it is.
            if constexpr (std::is_same_v<V, std::vector<std::string>>) {
                Json list = Json::array();
                for (const auto& s : v) list.push_back(s);
                reward["Value"] = std::move(list);
            } else {
                reward["Value"] = v;
            }
        },
        cell.Reward()->GetValue());
    json["reward"] = std::move(reward);
    return json;
}

}  // namespace

// A value outside the table gives "?", which ParseRewardType does not accept back.
const char* NameOf(RewardType type) {
    auto index = static_cast<size_t>(type);
    return index < std::size(rewardTypeNames) ? rewardTypeNames[index] : "?";
}

// The match is exact, including case: "Skin" is found, "skin" is not.
std::optional<RewardType> ParseRewardType(std::string_view name) {
    for (size_t i = 0; i < std::size(rewardTypeNames); ++i)
        if (name == rewardTypeNames[i]) return static_cast<RewardType>(i);
    return std::nullopt;
}

// Fills only an empty GUID, so repeated calls keep an identity once it is given.
void BattlePassLevelCell::EnsureGUID(engine::Random& random) {
    if (guid.empty()) guid = engine::NewGuidText(random);
}

void BattlePassLevel::EnsureGUIDs(engine::Random& random) {
    if (levelGUID.empty()) levelGUID = engine::NewGuidText(random);
    RegularCell.EnsureGUID(random);
    PremiumCell.EnsureGUID(random);
}

// A file that can't be read throws the same DataError type as bad content, so callers have one
// failure to handle.
BattlePassConfig BattlePassConfig::Load(const std::filesystem::path& file) {
    auto text = engine::ReadFile(file);
    if (!text) throw DataError(text.Error());
    return Parse(*text, file.string());
}

BattlePassConfig BattlePassConfig::Parse(std::string_view text, std::string_view fileName) {
    engine::JsonError error;
    auto json = engine::ParseJson(text, &error);
    if (!json) throw DataError(fmt::format("{}: {}", fileName, error.Describe()));
    if (!json->is_object())
        throw DataError(fmt::format("{}: the configuration should be an object", fileName));

    BattlePassConfig config;
    // The count is not compared with the list here; Validate is what brings the two together.
    config.TotalLevels = static_cast<std::int32_t>(engine::GetInt(*json, "TotalLevels", config.TotalLevels));
    const Json* levels = engine::FindMember(*json, "Levels");
    if (!levels || !levels->is_array() || levels->empty())
        throw DataError(fmt::format("{}: Levels should list at least one level", fileName));
    std::set<std::string> seen;
    for (size_t i = 0; i < levels->size(); ++i) {
        const Json& entry = (*levels)[i];
        // The index counts from 0 and the level number from 1, so the third entry reads "Levels[2]
        // (level 3)".
        Place place{fileName, fmt::format("Levels[{}] (level {})", i, i + 1)};
        if (!entry.is_object()) place.Fail("a level should be an object");
        BattlePassLevel level(ReadGuid(entry, "levelGUID", place, seen));
        const Json* cost = engine::FindMember(entry, "ExperienceToOpenLevel");
        // An entry without a cost keeps the level's default; one that is present must lie between
        // 1 and the 32-bit maximum.
        if (cost) {
            if (!cost->is_number_integer())
                place.In("ExperienceToOpenLevel").Fail("should be a whole number of stars");
            std::int64_t stars = cost->get<std::int64_t>();
            if (stars <= 0 || stars > std::numeric_limits<std::int32_t>::max())
                place.In("ExperienceToOpenLevel")
                    .Fail(fmt::format("{} stars: every level needs a star cost above 0", stars));
            level.ExperienceToOpenLevel = static_cast<std::int32_t>(stars);
        }
        level.RegularCell = ReadCell(entry, "RegularCell", place, seen);
        level.PremiumCell = ReadCell(entry, "PremiumCell", place, seen);
        config.Levels.push_back(std::move(level));
    }
    return config;
}

std::string BattlePassConfig::ToText() const {
    Json json = Json::object();
    json["TotalLevels"] = TotalLevels;
    Json levels = Json::array();
    for (const auto& level : Levels) {
        Json entry = Json::object();
        entry["levelGUID"] = level.LevelGUID();
        entry["ExperienceToOpenLevel"] = level.ExperienceToOpenLevel;
        entry["RegularCell"] = WriteCell(level.RegularCell);
        entry["PremiumCell"] = WriteCell(level.PremiumCell);
        levels.push_back(std::move(entry));
    }
    json["Levels"] = std::move(levels);
    return engine::DumpJsonPretty(json) + "\n";
}

// Level numbers start at 1. Numbers past the end give the last level: with 10 levels, 12 returns
// the tenth. The pointer refers into Levels, so adding or removing levels can invalidate it.
const BattlePassLevel* BattlePassConfig::GetLevel(std::int32_t levelNumber) const {
    // Must come before the casts to size_t below, where a negative number would turn huge and be
    // taken for the last level.
    if (levelNumber <= 0) {
        engine::Log::Error("Invalid level number: {}", levelNumber);
        return nullptr;
    }
    if (Levels.empty()) return nullptr;
    if (static_cast<size_t>(levelNumber) > Levels.size()) return &Levels.back();
    return &Levels[static_cast<size_t>(levelNumber) - 1];
}

// Takes its level from GetLevel, so a number past the end gives a cell of the last level.
const BattlePassLevelCell* BattlePassConfig::GetLevelCell(std::int32_t levelNumber, bool isPremium) const {
    const BattlePassLevel* level = GetLevel(levelNumber);
    if (!level) return nullptr;
    return isPremium ? &level->PremiumCell : &level->RegularCell;
}

// False means either a regular cell or an unknown GUID; only the unknown one logs a warning.
bool BattlePassConfig::IsPremiumCell(std::string_view cellGuid) const {
    for (const auto& level : Levels) {
        if (level.PremiumCell.GUID() == cellGuid) return true;
        if (level.RegularCell.GUID() == cellGuid) return false;
    }
    engine::Log::Warning("Cell with GUID {} not found in any level.", cellGuid);
    return false;
}

// Fits the list to TotalLevels at its end: with 3 levels and a total of 5 it appends two, and with
// a total of 2 it drops the third together with its rewards.
void BattlePassConfig::Validate(engine::Random& random) {
    // A negative total counts as 0, which empties the list; cast directly, it would become a huge
    // target.
    size_t target = TotalLevels < 0 ? 0 : static_cast<size_t>(TotalLevels);
    while (Levels.size() < target) {
        Levels.emplace_back();
        Levels.back().EnsureGUIDs(random);
    }
    while (Levels.size() > target) Levels.pop_back();
    // Covers levels that were already in the list; those appended above have their GUIDs and are
    // left unchanged.
    for (auto& level : Levels) level.EnsureGUIDs(random);
}

}  // namespace Corvel
