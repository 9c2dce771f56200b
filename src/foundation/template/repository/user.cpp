/*
 * Converts the player's record to and from JSON and holds the balance and level lookups that work
 * on it. ReadJson hands each sub-record to its own reader through ReadPart, and WriteJson writes
 * the same member names back, so a renamed or added field has to change on both sides. Malformed
 * data throws RecordFormatError, while some negative numbers are logged and raised to 0. Currency
 * keeps a list of category and balance pairs, which Reset fills with zeros so that Get finds every
 * category.
 */
#include "foundation/template/repository/user.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include "engine/core/ascii.h"

#include "engine/core/log.h"
#include "foundation/kit/storage/record_json.h"
#include "foundation/kit/storage/storage.h"

namespace Corvel::Repository {
namespace {

using Brindle::FindObject;
using Brindle::ReadMember;
using Brindle::RecordFormatError;
using engine::Json;

// Adds or subtracts without wrapping: a result that does not fit becomes the nearest limit. The
// maximum plus 1 stays the maximum, and the minimum minus 1 stays the minimum.
std::int64_t Saturate(std::int64_t a, std::int64_t b, bool subtract) {
    std::int64_t result = 0;
    bool overflow = subtract ? __builtin_sub_overflow(a, b, &result) : __builtin_add_overflow(a, b, &result);
    if (!overflow) return result;
    // Only the sign of b tells which limit was crossed. Subtracting a negative number moves
    // upwards, hence the reversed test for subtraction.
    bool positive = subtract ? b < 0 : b > 0;
    return positive ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

// Starts from an explicit array so that an empty list is written as [] and not as null.
Json StringList(const std::vector<std::string>& list) {
    Json array = Json::array();
    for (const auto& s : list) array.push_back(s);
    return array;
}

// Null stands for no value, so that it stays distinct from an empty string in the file.
Json OptionalString(const std::optional<std::string>& s) {
    return s ? Json(*s) : Json(nullptr);
}

void ReadProfile(const Json& json, Profile& p) {
    ReadMember(json, "NickName", p.NickName);
    ReadMember(json, "Avatar", p.Avatar);
    ReadMember(json, "Level", p.Level);
    ReadMember(json, "Experience", p.Experience);
    ReadMember(json, "FirstRewardTaken", p.FirstRewardTaken);
    // Only the lower end is corrected. A level above the last one is kept, and
    // ExperienceCalculator simply grants no further level-ups for it.
    if (p.Level < 0) {
        engine::Log::Warning("The saved player level {} is below 0; it is taken as 0.", p.Level);
        p.Level = 0;
    }
}

// Overwrites only the balances the file names; the others keep what the record already held. If
// two keys mean the same category, such as "Soft" and "soft", the one visited last wins.
void ReadCurrency(const Json& json, Currency& c) {
    const Json* container = FindObject(json, "container");
    if (!container) return;
    for (const auto& [key, value] : container->items()) {
        auto category = Currency::Parse(key);
        // An unknown name stops the whole read instead of being skipped, so a balance is not
        // dropped silently at the next save.
        if (!category)
            throw RecordFormatError(fmt::format("\"{}\" is not a currency (Soft, Hard or Stars)", key));
        // A null balance counts as not given and leaves the current one alone.
        if (value.is_null()) continue;
        std::int64_t balance = Brindle::ToInt64(value, key);
        // No purchase spends more than the balance, so no build writes a debt.
        if (balance < 0) {
            engine::Log::Warning("The saved {} balance {} is below 0; it is taken as 0.", key, balance);
            balance = 0;
        }
        c.Set(balance, *category);
    }
}

void ReadGameLevels(const Json& json, GameLevels& g) {
    const Json* levels = FindObject(json, "Levels");
    if (!levels) return;
    for (const auto& [id, value] : levels->items()) {
        if (value.is_null()) continue;
        if (!value.is_object())
            throw RecordFormatError(
                fmt::format("level \"{}\" should be an object, not {}", id, engine::JsonTypeName(value)));
        // Built fresh and then moved in whole, so an entry that replaces an existing one keeps
        // nothing of the old: a member the file leaves out does not survive from before.
        LevelRepositoryData level;
        ReadMember(value, "IsLocked", level.IsLocked);
        ReadMember(value, "TimeRecord", level.TimeRecord);
        // The search keeps ids unique, which matters because Find returns only the first match.
        if (LevelRepositoryData* existing = g.Find(id))
            *existing = std::move(level);
        else
            g.Add(id, std::move(level));
    }
}

void ReadEquippedItems(const Json& json, PlayerEquippedItems& e) {
    ReadMember(json, "Skin", e.Skin);
    ReadMember(json, "Hat", e.Hat);
    ReadMember(json, "Face", e.Face);
    ReadMember(json, "Body", e.Body);
    ReadMember(json, "Graffiti", e.Graffiti);
}

void ReadBattlePassProgress(const Json& json, BattlePassProgress& b) {
    ReadMember(json, "BattlePassLevel", b.BattlePassLevel);
    ReadMember(json, "BattlePassPremiumActivated", b.BattlePassPremiumActivated);
    ReadMember(json, "Stars", b.Stars);
    ReadMember(json, "NotificationActive", b.NotificationActive);
    ReadMember(json, "RewardTaken", b.RewardTaken);
    ReadMember(json, "ReceivedCells", b.ReceivedCells);
    // Handled like the player level: a negative value is reported and raised to 0, and the rest of
    // the record still loads.
    if (b.BattlePassLevel < 0) {
        engine::Log::Warning("The saved season-pass level {} is below 0; it is taken as 0.",
                             b.BattlePassLevel);
        b.BattlePassLevel = 0;
    }
}

void ReadShopItems(const Json& json, ShopItemsDataStorage& s) {
    ReadMember(json, "ActivatedShopItems", s.ActivatedShopItems);
    ReadMember(json, "ActivatedPermanentShopItems", s.ActivatedPermanentShopItems);
    ReadMember(json, "LastVisitDate", s.LastVisitDate);
}

/// Reads the sub-record `name` with `read` when it is there and not null.
template <class Part, class Read>
void ReadPart(const Json& json, std::string_view name, Part& part, Read read) {
    if (const Json* object = FindObject(json, name)) read(*object, part);
}

}  // namespace

const char* Currency::NameOf(Category category) {
    switch (category) {
        case Category::Soft:
            return "Soft";
        case Category::Hard:
            return "Hard";
        case Category::Stars:
            return "Stars";
    }
    return "Soft";
}

// Tries the exact name, then the name in any letter case, then a single digit taken as the
// enumerator's number. So "hard" is accepted and "1" gives the category whose value is 1, while
// "10" and "3" give nullopt.
std::optional<Currency::Category> Currency::Parse(std::string_view key) {
    for (Category c : Categories)
        if (key == NameOf(c)) return c;
    for (Category c : Categories)
        if (engine::EqualsIgnoringCase(key, NameOf(c))) return c;
    if (key.size() == 1 && key[0] >= '0' && key[0] <= '2') return static_cast<Category>(key[0] - '0');
    return std::nullopt;
}

// Every category gets an entry, because Get, and with it Add and Sub, throws for one that has
// none.
void Currency::Reset() {
    container.clear();
    for (Category c : Categories) container.emplace_back(c, 0);
}

std::int64_t Currency::Get(Category category) const {
    for (const auto& [c, value] : container)
        if (c == category) return value;
    throw std::out_of_range(fmt::format("no balance of {}", NameOf(category)));
}

// Replaces the balance in place or appends a missing category, so no category appears twice. Any
// value is taken, negative ones included.
void Currency::Set(std::int64_t value, Category category) {
    for (auto& [c, balance] : container) {
        if (c == category) {
            balance = value;
            return;
        }
    }
    container.emplace_back(category, value);
}

void Currency::Add(std::int64_t value, Category category) {
    Set(Saturate(Get(category), value, false), category);
}

// Does not compare the amount with the balance: 30 minus 50 stores -20. Only the 64-bit limits
// hold it back.
void Currency::Sub(std::int64_t value, Category category) {
    Set(Saturate(Get(category), value, true), category);
}

// The pointer leads to the entry inside Levels, so the caller can change it directly; nullptr
// means the id is not there.
LevelRepositoryData* GameLevels::Find(std::string_view id) {
    for (auto& [key, level] : Levels)
        if (key == id) return &level;
    return nullptr;
}

// Resets each part in place, so references to the parts stay valid. Version is not one of them and
// keeps its value.
void User::Reset() {
    Profile.Reset();
    Currency.Reset();
    GameLevels.Reset();
    EquippedItems.Reset();
    UnlockedEquipmentItems.Reset();
    BattlePassProgress.Reset();
    ShopItemsDataStorage.Reset();
}

// Expects `json` to be null or an object, since members are added by name. Each reference into it
// is finished with before the next member is added, so nothing depends on whether an insertion
// moves the earlier ones.
void WriteJson(Json& json, const User& user) {
    json["Version"] = OptionalString(user.Version);

    const Profile& p = user.Profile;
    Json& profile = json["Profile"];
    profile["NickName"] = p.NickName;
    profile["Avatar"] = p.Avatar;
    profile["Level"] = p.Level;
    profile["Experience"] = p.Experience;
    profile["FirstRewardTaken"] = p.FirstRewardTaken;

    // Created as an object up front so that an empty list of balances becomes {} and not null; the
    // levels below do the same.
    Json container = Json::object();
    // Balances are written under their names, the first form that Currency::Parse tries when the
    // file is read.
    for (const auto& [category, balance] : user.Currency.container)
        container[Currency::NameOf(category)] = balance;
    json["Currency"]["container"] = std::move(container);

    Json levels = Json::object();
    for (const auto& [id, level] : user.GameLevels.Levels) {
        Json& entry = levels[id];
        entry["IsLocked"] = level.IsLocked;
        entry["TimeRecord"] = OptionalString(level.TimeRecord);
    }
    json["GameLevels"]["Levels"] = std::move(levels);

    const PlayerEquippedItems& e = user.EquippedItems;
    Json& equipped = json["EquippedItems"];
    equipped["Skin"] = e.Skin;
    equipped["Hat"] = e.Hat;
    equipped["Face"] = e.Face;
    equipped["Body"] = e.Body;
    equipped["Graffiti"] = OptionalString(e.Graffiti);

    json["UnlockedEquipmentItems"]["UnlockedItems"] = StringList(user.UnlockedEquipmentItems.UnlockedItems);

    const BattlePassProgress& b = user.BattlePassProgress;
    Json& pass = json["BattlePassProgress"];
    pass["BattlePassLevel"] = b.BattlePassLevel;
    pass["BattlePassPremiumActivated"] = b.BattlePassPremiumActivated;
    pass["Stars"] = b.Stars;
    pass["NotificationActive"] = b.NotificationActive;
    pass["RewardTaken"] = b.RewardTaken;
    pass["ReceivedCells"] = StringList(b.ReceivedCells);

    const ShopItemsDataStorage& s = user.ShopItemsDataStorage;
    Json& shop = json["ShopItemsDataStorage"];
    shop["ActivatedShopItems"] = StringList(s.ActivatedShopItems);
    shop["ActivatedPermanentShopItems"] = StringList(s.ActivatedPermanentShopItems);
    shop["LastVisitDate"] = s.LastVisitDate;
}

// Fills `user` step by step. If a later part throws, the earlier ones already hold the new values,
// so after an exception the record may be a mixture of old and new.
void ReadJson(const Json& json, User& user) {
    if (!json.is_object())
        throw RecordFormatError("the record should be an object, not " +
                                std::string(engine::JsonTypeName(json)));
    ReadMember(json, "Version", user.Version);
    // A part that is missing or null is skipped and `user` keeps what it had there, so the caller
    // decides the defaults by what it passes in.
    ReadPart(json, "Profile", user.Profile, ReadProfile);
    ReadPart(json, "Currency", user.Currency, ReadCurrency);
    ReadPart(json, "GameLevels", user.GameLevels, ReadGameLevels);
    ReadPart(json, "EquippedItems", user.EquippedItems, ReadEquippedItems);
    ReadPart(
        json, "UnlockedEquipmentItems", user.UnlockedEquipmentItems,
        [](const Json& j, UnlockedEquipmentItems& u) { ReadMember(j, "UnlockedItems", u.UnlockedItems); });
    ReadPart(json, "BattlePassProgress", user.BattlePassProgress, ReadBattlePassProgress);
    ReadPart(json, "ShopItemsDataStorage", user.ShopItemsDataStorage, ReadShopItems);
}

}  // namespace Corvel::Repository
