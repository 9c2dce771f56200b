/*
 * Turns the text of an offers file into a checked list of shop items and stops at the first
 * problem with a DataError. Load reads the file and hands its text to Parse, which walks the
 * "Offers" array and passes every pack entry to ReadReward. A Place travels with the checks and
 * carries the file name and a path such as Offers[2].rewardsPack[0], so a failure deep inside
 * still names its spot. An offer joins the config only after its own checks pass; Find later
 * searches that list by GUID.
 */
#include "foundation/template/offers/shop_offers_config.h"

#include <fmt/format.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/guid.h"
#include "engine/core/json.h"
#include "engine/storage/file_io.h"
#include "foundation/template/data_error.h"

namespace Corvel {
namespace {

using engine::Json;

// Where in the file the reader stands, for error messages. `file` is a view, so the name given to
// Parse has to outlive the Place; `where` is an owned string because Parse extends it.
struct Place {
    std::string_view file;
    std::string where;
    [[noreturn]] void Fail(std::string_view reason) const {
        throw DataError(fmt::format("{}: {}: {}", file, where, reason));
    }
};

// A missing flag reads as false, but one that is present has to be a real JSON boolean: 1 or
// "true" fails instead of being converted.
bool ReadBool(const Json& object, std::string_view key, const Place& place) {
    const Json* m = engine::FindMember(object, key);
    if (!m) return false;
    if (!m->is_boolean()) place.Fail(fmt::format("\"{}\" should be true or false", key));
    return m->get<bool>();
}

// Checks each field by itself first, then whether the fields fit the reward type. A reward that
// breaks a rule never reaches the pack, since Fail throws.
ShopItemRewardData ReadReward(const Json& json, const Place& place) {
    if (!json.is_object()) place.Fail("a reward should be an object");
    ShopItemRewardData reward;
    std::string typeName = engine::GetString(json, "RewardType", "");
    auto type = ParseRewardType(typeName);
    if (!type)
        place.Fail(
            fmt::format("\"{}\" is not a reward type (Money, Diamonds, Skin, SkinSet, Graffiti)", typeName));
    reward.RewardType = *type;
    if (const Json* value = engine::FindMember(json, "RewardValue")) {
        // The range is tested in 64 bits before the narrowing cast: 2147483647 passes, while
        // 2147483648 is refused instead of wrapping. A number written as 5.0 is refused too,
        // because JSON parses it as floating point.
        if (!value->is_number_integer() || value->get<std::int64_t>() < 0 ||
            value->get<std::int64_t>() > std::numeric_limits<std::int32_t>::max())
            place.Fail("\"RewardValue\" should be a whole number of 0 or more");
        reward.RewardValue = static_cast<std::int32_t>(value->get<std::int64_t>());
    }
    if (const Json* skins = engine::FindMember(json, "SkinsReward")) {
        if (!skins->is_array()) place.Fail("\"SkinsReward\" should be a list of skin names");
        for (const auto& name : *skins) {
            if (!name.is_string() || name.get<std::string>().empty())
                place.Fail("\"SkinsReward\" should be a list of skin names");
            reward.SkinsReward.push_back(name.get<std::string>());
        }
    }
    const bool currency = reward.RewardType == RewardType::Money || reward.RewardType == RewardType::Diamonds;
    // RewardValue may be left out or be 0 for other types, so the stricter bound can only be
    // applied once the type is known.
    if (currency && reward.RewardValue <= 0)
        place.Fail("a coin or gem reward needs a \"RewardValue\" above 0");
    // Graffiti is exempt here: it passes with no skins listed, while Skin and SkinSet need at
    // least one name.
    if (!currency && reward.RewardType != RewardType::Graffiti && reward.SkinsReward.empty())
        place.Fail("a skin reward needs the skins it gives in \"SkinsReward\"");
    return reward;
}

}  // namespace

ShopOffersConfig ShopOffersConfig::Load(const std::filesystem::path& file) {
    auto text = engine::ReadFile(file);
    if (!text) throw DataError(text.Error());
    return Parse(*text, file.string());
}

ShopOffersConfig ShopOffersConfig::Parse(std::string_view text, std::string_view fileName) {
    engine::JsonError error;
    auto json = engine::ParseJson(text, &error);
    if (!json) throw DataError(fmt::format("{}: {}", fileName, error.Describe()));
    // A root that is not an object gives nullptr here, so it ends in the same message as a missing
    // "Offers".
    const Json* offers = json->is_object() ? engine::FindMember(*json, "Offers") : nullptr;
    if (!offers || !offers->is_array())
        throw DataError(fmt::format("{}: \"Offers\" should be the list of offers", fileName));

    ShopOffersConfig config;
    std::set<std::string> guids;
    for (size_t i = 0; i < offers->size(); ++i) {
        const Json& entry = (*offers)[i];
        Place place{fileName, fmt::format("Offers[{}]", i)};
        if (!entry.is_object()) place.Fail("an offer should be an object");
        ShopItem item;
        item.title = engine::GetString(entry, "title", "");
        // Added before the remaining checks so that their messages carry the title too, as in
        // "Offers[2] (Daily Gift)".
        if (!item.title.empty()) place.where += fmt::format(" ({})", item.title);
        item.guid = engine::GetString(entry, "guid", "");
        if (!engine::Guid::IsValid(item.guid))
            place.Fail(fmt::format(
                "\"guid\" \"{}\" should be a GUID such as 3f2c1b9e-5d4a-4e8f-9b7c-0a1d2e3f4a5b", item.guid));
        // The set lives for one Parse call and refuses a repeat anywhere in the file, so Find has
        // a single candidate for a GUID.
        if (!guids.insert(item.guid).second) place.Fail(fmt::format("guid {} is used twice", item.guid));
        item.isPermanent = ReadBool(entry, "isPermanent", place);
        item.isNoAds = ReadBool(entry, "isNoAds", place);
        item.isNoAdsOnly = ReadBool(entry, "isNoAdsOnly", place);
        std::string unlockName = engine::GetString(entry, "unlockType", "Default");
        auto unlock = ParseShopItemUnlockType(unlockName);
        // Battlepass is a value the parser can return, but an offer may not use it, so it fails
        // like an unknown name. An absent "unlockType" counts as "Default".
        if (!unlock || *unlock == ShopItemUnlockType::Battlepass)
            place.Fail(fmt::format("\"{}\" is not a way to take an offer (Money, Diamonds, Ad, Default)",
                                   unlockName));
        item.unlockType = *unlock;
        if (const Json* cost = engine::FindMember(entry, "cost")) {
            // The type test comes first because reading a non-number as float would throw the JSON
            // library's own error, without the place. The negated comparison also turns away NaN.
            if (!cost->is_number() || !(cost->get<float>() >= 0.f))
                place.Fail("\"cost\" should be 0 or more");
            item.cost = cost->get<float>();
        }
        const bool paid =
            item.unlockType == ShopItemUnlockType::Money || item.unlockType == ShopItemUnlockType::Diamonds;
        // Cost and unlock type have to agree both ways: Money with cost 0 fails here, and Ad with
        // cost 50 fails in the next check.
        if (paid && item.cost <= 0.f)
            place.Fail(fmt::format("an offer for {} needs a \"cost\" above 0 (or make it free: \"Default\")",
                                   unlockName == "Money" ? "coins" : "gems"));
        if (!paid && item.cost != 0.f)
            place.Fail(
                fmt::format("an offer taken by \"{}\" costs nothing; remove \"cost\" or sell it for "
                            "Money or Diamonds",
                            unlockName));
        const Json* pack = engine::FindMember(entry, "rewardsPack");
        // An empty list passes only for an offer with isNoAds set, which gives something without
        // any reward. Even then the list itself has to be present, since the loop below reads it.
        if (!pack || !pack->is_array() || (pack->empty() && !item.isNoAds))
            place.Fail("\"rewardsPack\" should list what the offer gives");
        for (size_t r = 0; r < pack->size(); ++r)
            item.rewardsPack.push_back(
                ReadReward((*pack)[r], {fileName, fmt::format("{}.rewardsPack[{}]", place.where, r)}));
        config.Offers.push_back(std::move(item));
    }
    return config;
}

// Linear search with an exact, case-sensitive match. The pointer leads into Offers, so it lasts
// only as long as that vector is neither changed nor destroyed.
const ShopItem* ShopOffersConfig::Find(std::string_view guid) const {
    for (const auto& offer : Offers)
        if (offer.guid == guid) return &offer;
    return nullptr;
}

}  // namespace Corvel
