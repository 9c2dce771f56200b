/*
 * Loads the four data files into shared objects, checks that the items named by rewards and offers
 * exist, and later turns those names into catalogue GUIDs. Load reads the skins and graffiti first
 * because the season pass is given pointers to both, then runs CheckItems before handing the
 * bundle out. The checks and both ItemGuidsOf overloads use the same lookups, so a name that
 * passes the check resolves to the same item afterwards.
 */
#include "gameplay/catalogues/shop_catalogues.h"

#include <fmt/format.h>

#include "engine/core/ascii.h"

#include "foundation/template/battle_pass/battle_pass_config.h"
#include "foundation/template/data_error.h"
#include "foundation/template/offers/shop_offers_config.h"
#include "foundation/template/skins/skin_database.h"
#include "gameplay/graffiti/graffiti_database.h"

namespace Lumiro::Shop {

using namespace Corvel;

namespace {

/// The graffiti a reward names: by GUID first, then by picture, both ignoring ASCII case.
std::shared_ptr<Graffiti::GraffitiData> FindGraffiti(const Graffiti::GraffitiDatabase* database,
                                                     std::string_view guidOrSprite) {
    if (!database) return nullptr;
    // Two whole passes, not one: a GUID match late in the list wins over a picture match earlier
    // in it. Null entries are skipped in both.
    for (const auto& item : database->GraffitiList)
        if (item && engine::EqualsIgnoringCase(item->Guid, guidOrSprite)) return item;
    for (const auto& item : database->GraffitiList)
        if (item && engine::EqualsIgnoringCase(item->GraffitiSprite, guidOrSprite)) return item;
    return nullptr;
}

/// The names a reward gives, whatever its form: one skin, several, or one graffiti.
std::vector<std::string> NamesOf(const IReward& reward) {
    // Kept in a local because get_if returns pointers into it. A value of another form ends as an
    // empty list.
    RewardValue value = reward.GetValue();
    if (auto* one = std::get_if<std::string>(&value)) return {*one};
    if (auto* many = std::get_if<std::vector<std::string>>(&value)) return *many;
    return {};
}

}  // namespace

ShopCatalogues ShopCatalogues::Load(const std::filesystem::path& dataFolder) {
    ShopCatalogues catalogues;
    catalogues.skins =
        std::make_shared<const Skins::SkinDatabase>(Skins::SkinDatabase::Load(dataFolder / SkinsFile));
    catalogues.graffiti = std::make_shared<const Graffiti::GraffitiDatabase>(
        Graffiti::GraffitiDatabase::Load(dataFolder / GraffitiFile));
    // Not const yet, since its catalogue pointers are set after loading; it becomes read-only when
    // stored in battlePass.
    auto pass = std::make_shared<BattlePassConfig>(BattlePassConfig::Load(dataFolder / BattlePassFile));
    pass->SkinDatabase = catalogues.skins;
    pass->GraffitiDatabase = catalogues.graffiti;
    catalogues.battlePass = std::move(pass);
    catalogues.offers =
        std::make_shared<const ShopOffersConfig>(ShopOffersConfig::Load(dataFolder / OffersFile));
    // Runs last, when all four members are set. If it throws, the caller gets no bundle at all.
    catalogues.CheckItems();
    return catalogues;
}

// Stops at the first bad name. A missing pass or offer list is skipped, but a missing skin
// catalogue makes every skin name checked fail.
void ShopCatalogues::CheckItems() const {
    auto checkSkin = [this](std::string_view name, const std::string& where) {
        if (skins && skins->FindSkin(name)) return;
        throw DataError(
            fmt::format("{}: no skin \"{}\" in {}; name an item of {} by its SkinName or Guid, or "
                        "add the part to the skeleton and the catalogue",
                        where, name, SkinsFile, SkinsFile));
    };
    if (battlePass) {
        for (size_t i = 0; i < battlePass->Levels.size(); ++i) {
            const BattlePassLevel& level = battlePass->Levels[i];
            // Pointers, so that both cells of a level go through the same checks without being
            // copied.
            const std::pair<const char*, const BattlePassLevelCell*> cells[] = {
                {"RegularCell", &level.RegularCell}, {"PremiumCell", &level.PremiumCell}};
            for (const auto& [cellName, cellOf] : cells) {
                const BattlePassLevelCell& cell = *cellOf;
                // A cell without a reward is valid.
                if (!cell.Reward()) continue;
                // Levels are counted from 0 in the file and from 1 for people: the first regular
                // cell reads "battle_pass.json: Levels[0] (level 1).RegularCell.reward".
                std::string where =
                    fmt::format("{}: Levels[{}] (level {}).{}.reward", BattlePassFile, i, i + 1, cellName);
                // Reward types other than skins and graffiti name no catalogue item and pass
                // unchecked.
                const RewardType type = cell.Reward()->Type();
                if (type == RewardType::Skin || type == RewardType::SkinSet) {
                    auto names = NamesOf(*cell.Reward());
                    if (names.empty())
                        throw DataError(fmt::format("{}: a skin set needs at least one skin", where));
                    for (const auto& name : names) checkSkin(name, where);
                } else if (type == RewardType::Graffiti) {
                    auto names = NamesOf(*cell.Reward());
                    // A graffiti reward carries a single name, so the first is the one looked up.
                    if (!FindGraffiti(graffiti.get(), names.at(0)))
                        throw DataError(fmt::format(
                            "{}: no graffiti \"{}\" in {}; name an item of {} by its Guid or GraffitiSprite",
                            where, names.at(0), GraffitiFile, GraffitiFile));
                }
            }
        }
    }
    if (offers) {
        for (size_t i = 0; i < offers->Offers.size(); ++i) {
            const ShopItem& offer = offers->Offers[i];
            for (size_t r = 0; r < offer.rewardsPack.size(); ++r) {
                // The title makes the message easier to trace; an offer without one is named by
                // its GUID.
                std::string where = fmt::format("{}: Offers[{}] ({}).rewardsPack[{}]", OffersFile, i,
                                                offer.title.empty() ? offer.guid : offer.title, r);
                for (const auto& name : offer.rewardsPack[r].SkinsReward) checkSkin(name, where);
            }
        }
    }
}

std::vector<std::string> ShopCatalogues::ItemGuidsOf(const IReward& reward) const {
    std::vector<std::string> guids;
    // Unknown names are dropped, so the result can be shorter than the list of names and positions
    // need not match. What is returned is the item's own GUID, even when the reward used its name
    // or picture.
    for (const auto& name : NamesOf(reward)) {
        if (reward.Type() == RewardType::Graffiti) {
            if (auto item = FindGraffiti(graffiti.get(), name)) guids.push_back(item->Guid);
        } else if (reward.Type() == RewardType::Skin || reward.Type() == RewardType::SkinSet) {
            if (auto item = skins ? skins->FindSkin(name) : nullptr) guids.push_back(item->Guid);
        }
    }
    return guids;
}

std::vector<std::string> ShopCatalogues::ItemGuidsOf(const ShopItemRewardData& reward) const {
    std::vector<std::string> guids;
    // The type decides before the names are read, so a reward of another type gives nothing even
    // if SkinsReward is filled.
    if (reward.RewardType != RewardType::Skin && reward.RewardType != RewardType::SkinSet) return guids;
    for (const auto& name : reward.SkinsReward)
        if (auto item = skins ? skins->FindSkin(name) : nullptr) guids.push_back(item->Guid);
    return guids;
}

}  // namespace Lumiro::Shop
