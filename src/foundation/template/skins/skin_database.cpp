/*
 * Reads, writes, extends and searches the catalogue of part skins. Load passes a file's text to
 * Parse, which checks each item before adding it, and ToText writes the same fields back.
 * UpdateDatabase appends items for skeleton skins that the list lacks. Skins is the primary list
 * and SkinsByType is derived from it, so code that changes Skins or an item's kind directly must
 * call RecalculateCategories before using GetSkinsByType.
 */
#include "foundation/template/skins/skin_database.h"

#include <nlohmann/json.hpp>
#include <set>
#include "engine/core/ascii.h"

#include "engine/core/guid.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/storage/file_io.h"
#include "foundation/template/data_error.h"

namespace Lumiro::Skins {
namespace {

using engine::Json;

// The result is a view into the argument and must not outlive it. For " Hat/Cap " first is 1 and
// last is 7, so 7 characters are kept; all-blank text gives an empty view.
std::string_view Trimmed(std::string_view s) {
    const char* blanks = " \t\r\n\v\f";
    auto first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    auto last = s.find_last_not_of(blanks);
    return s.substr(first, last - first + 1);
}

/// The kind named by a skin's category (the part before "/").
SkinType TypeOfCategory(std::string_view category) {
    // The tests are substring searches and the first hit wins: "Hats" gives Hat, while "BodySkin"
    // gives Skin because "skin" is tried before "body". A category that matches nothing also
    // counts as Skin.
    std::string lower = engine::AsciiLower(category);
    if (lower.find("skin") != std::string::npos) return SkinType::Skin;
    if (lower.find("body") != std::string::npos) return SkinType::Body;
    if (lower.find("hat") != std::string::npos) return SkinType::Hat;
    if (lower.find("face") != std::string::npos) return SkinType::Face;
    return SkinType::Skin;
}

// Where an error occurred, for messages such as "skins.json: Skins[2]: reason". The file name is
// only a view, so its text must live as long as the Place.
struct Place {
    std::string_view file;
    std::string where;
    // Being noreturn, it lets callers use a checked value straight after the test without an else
    // branch.
    [[noreturn]] void Fail(std::string_view reason) const {
        throw Corvel::DataError(fmt::format("{}: {}: {}", file, where, reason));
    }
};

std::string RequireString(const Json& item, std::string_view key, const Place& place) {
    const Json* m = engine::FindMember(item, key);
    if (!m || !m->is_string()) place.Fail(fmt::format("\"{}\" should be a string", key));
    return m->get<std::string>();
}

}  // namespace

SkinDatabase SkinDatabase::Load(const std::filesystem::path& file) {
    auto text = engine::ReadFile(file);
    // A read failure becomes the same exception type as a content error, so callers have one type
    // to catch.
    if (!text) throw Corvel::DataError(text.Error());
    return Parse(*text, file.string());
}

SkinDatabase SkinDatabase::Parse(std::string_view text, std::string_view fileName) {
    engine::JsonError error;
    auto json = engine::ParseJson(text, &error);
    if (!json) throw Corvel::DataError(fmt::format("{}: {}", fileName, error.Describe()));
    if (!json->is_object())
        throw Corvel::DataError(fmt::format("{}: the catalogue should be an object", fileName));

    // Filled locally and returned only at the end, so a throw at a later item leaves no half-read
    // catalogue behind.
    SkinDatabase database;
    if (const Json* excluded = engine::FindMember(*json, "ExcludedSkins")) {
        if (!excluded->is_array())
            throw Corvel::DataError(fmt::format("{}: ExcludedSkins should be a list", fileName));
        for (size_t i = 0; i < excluded->size(); ++i) {
            if (!(*excluded)[i].is_string())
                throw Corvel::DataError(fmt::format("{}: ExcludedSkins[{}] should be a string", fileName, i));
            database.ExcludedSkins.push_back((*excluded)[i].get<std::string>());
        }
    }
    const Json* skins = engine::FindMember(*json, "Skins");
    // A missing list is accepted and gives an empty catalogue; only a value of another kind is
    // refused. The loop below tests the pointer for that reason.
    if (skins && !skins->is_array())
        throw Corvel::DataError(fmt::format("{}: Skins should be a list", fileName));
    std::set<std::string> guids;
    for (size_t i = 0; skins && i < skins->size(); ++i) {
        const Json& item = (*skins)[i];
        Place place{fileName, fmt::format("Skins[{}]", i)};
        if (!item.is_object()) place.Fail("an item should be an object");
        std::string name = RequireString(item, "SkinName", place);
        // From here on, messages also carry the name, as in "Skins[2] (Hat/Hat_Cap)".
        place.where += fmt::format(" ({})", name);
        if (Trimmed(name).empty()) place.Fail("SkinName is empty");
        std::string guid = RequireString(item, "Guid", place);
        if (!engine::Guid::IsValid(guid)) place.Fail(fmt::format("Guid \"{}\" is not a GUID", guid));
        // Compared in lower case because GetSkinByGuid ignores case: two spellings of one GUID
        // would leave the second item unreachable by GUID. The item keeps the spelling from the
        // file.
        if (!guids.insert(engine::AsciiLower(guid)).second)
            place.Fail(fmt::format("Guid {} is used twice", guid));
        std::string unlockName = RequireString(item, "UnlockType", place);
        auto unlock = Corvel::ParseShopItemUnlockType(unlockName);
        if (!unlock)
            place.Fail(fmt::format("\"{}\" is not an unlock type (Money, Diamonds, Ad, Battlepass, Default)",
                                   unlockName));
        std::string typeName = RequireString(item, "SkinType", place);
        auto type = ParseSkinType(typeName);
        if (!type) place.Fail(fmt::format("\"{}\" is not a skin type (Skin, Body, Hat, Face)", typeName));
        float cost = 0.f;
        if (const Json* c = engine::FindMember(item, "Cost")) {
            if (!c->is_number()) place.Fail("Cost should be a number");
            cost = c->get<float>();
        }
        // Written as a negated comparison so that NaN fails it too; a missing Cost stays 0 and
        // passes.
        if (!(cost >= 0.f)) place.Fail(fmt::format("Cost {} is below 0", cost));
        database.Skins.push_back(std::make_shared<SkinData>(guid, name, *unlock, cost, *type));
    }
    // The grouping is not stored in the file, so it has to be built before the catalogue is handed
    // out.
    database.RecalculateCategories();
    return database;
}

std::string SkinDatabase::ToText() const {
    Json json = Json::object();
    Json excluded = Json::array();
    for (const auto& name : ExcludedSkins) excluded.push_back(name);
    // SkinsByType is left out of the text because Parse rebuilds it from Skins.
    json["ExcludedSkins"] = std::move(excluded);
    Json skins = Json::array();
    for (const auto& item : Skins) {
        Json entry = Json::object();
        entry["Guid"] = item->Guid;
        entry["Cost"] = item->Cost;
        entry["UnlockType"] = Corvel::NameOf(item->UnlockType);
        entry["SkinName"] = item->SkinName;
        entry["SkinType"] = NameOf(item->SkinType);
        skins.push_back(std::move(entry));
    }
    json["Skins"] = std::move(skins);
    return engine::DumpJsonPretty(json) + "\n";
}

void SkinDatabase::UpdateDatabase(engine::Random& random) {
    if (!SkeletonDataAsset) {
        engine::Log::Warning("SkeletonDataAsset is null in skinDatabase");
        return;
    }
    engine::SkeletonDataRef data = SkeletonDataAsset->GetSkeletonData();
    if (!data) {
        engine::Log::Warning("SkeletonData is null in SkeletonDataAsset.");
        return;
    }
    std::vector<std::string> names;
    names.reserve(data->skins.size());
    for (const auto& skin : data->skins) names.push_back(skin->Name());
    UpdateDatabase(names, random);
}

// In the skeleton's order: a name is taken trimmed, unless it is empty, excluded (an exclusion, trimmed,
// equal to it exactly), already in the catalogue (trimmed, ignoring case; the item keeps its cost and
// unlock type) or without "/". Its category decides the kind; "empty" or "fox" in the rest of the name
// makes it a part every player owns.
void SkinDatabase::UpdateDatabase(std::span<const std::string> skeletonSkinNames, engine::Random& random) {
    for (const std::string& rawName : skeletonSkinNames) {
        // A name made only of blanks passes this test but trims to nothing, and is dropped below
        // for having no "/".
        if (rawName.empty()) continue;
        std::string_view name = Trimmed(rawName);
        bool excluded = false;
        for (const auto& e : ExcludedSkins) excluded = excluded || Trimmed(e) == name;
        if (excluded) continue;
        bool known = false;
        // Items added earlier in this run are in Skins too, so "Hat/Cap" followed by " hat/cap "
        // adds a single item.
        for (const auto& item : Skins)
            known = known || engine::EqualsIgnoringCase(Trimmed(item->SkinName), name);
        if (known) continue;
        // Splits at the first slash: "Hat/Hat_Empty" has the category "Hat" and the rest
        // "Hat_Empty", so it becomes a Hat with the Default unlock type.
        auto slash = name.find('/');
        if (slash == std::string_view::npos) continue;

        auto item = std::make_shared<SkinData>(random, std::string(name), Corvel::ShopItemUnlockType::Money,
                                               0.f, TypeOfCategory(name.substr(0, slash)));
        // Only the text after the slash is searched, so "fox" in the category alone leaves the
        // item at Money with cost 0.
        std::string rest = engine::AsciiLower(name.substr(slash + 1));
        if (rest.find("empty") != std::string::npos || rest.find("fox") != std::string::npos)
            item->UnlockType = Corvel::ShopItemUnlockType::Default;
        Skins.push_back(std::move(item));
    }
    RecalculateCategories();
    engine::Log::Info("Skins Data successfully updated. Skins count: {}", Skins.size());
}

void SkinDatabase::ClearDatabase() {
    // ExcludedSkins is kept, so a following UpdateDatabase still honours the exclusions.
    Skins.clear();
    SkinsByType.clear();
    engine::Log::Info("Database cleared.");
}

void SkinDatabase::RecalculateCategories() {
    // Without this, a second call would append each item to its group again. The groups share the
    // item objects with Skins, so a changed cost shows in both.
    SkinsByType.clear();
    for (const auto& item : Skins) SkinsByType[item->SkinType].push_back(item);
}

std::span<const std::shared_ptr<SkinData>> SkinDatabase::GetSkinsByType(SkinType type) const {
    auto it = SkinsByType.find(type);
    if (it == SkinsByType.end()) return {};
    // The span looks into the vector held by the map, so it must not be used after the groups are
    // rebuilt or cleared.
    return it->second;
}

std::shared_ptr<SkinData> SkinDatabase::GetSkinByName(std::string_view name) const {
    for (const auto& item : Skins)
        if (engine::EqualsIgnoringCase(item->SkinName, name)) return item;
    return nullptr;
}

std::shared_ptr<SkinData> SkinDatabase::GetSkinByGuid(std::string_view guid) const {
    for (const auto& item : Skins)
        if (engine::EqualsIgnoringCase(item->Guid, guid)) return item;
    return nullptr;
}

std::shared_ptr<SkinData> SkinDatabase::FindSkin(std::string_view guidOrName) const {
    if (auto byGuid = GetSkinByGuid(guidOrName)) return byGuid;
    return GetSkinByName(guidOrName);
}

}  // namespace Lumiro::Skins
