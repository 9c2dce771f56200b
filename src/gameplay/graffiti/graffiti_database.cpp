/*
 * Loads, validates, searches and extends the graffiti catalogue. Load reads the text and hands it
 * to Parse, which checks each item fully before adding it and throws at the first problem, so a
 * caller gets a complete catalogue or none. The lookups scan the list in order and report a miss
 * in the log instead of throwing.
 */
#include "gameplay/graffiti/graffiti_database.h"

#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/guid.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/storage/file_io.h"
#include "foundation/template/data_error.h"

namespace Lumiro::Graffiti {
namespace {

using engine::Json;

// Gives item errors one shape: file, then place such as GraffitiList[2], then reason. Being
// noreturn, it lets callers use the checked value right after the test.
[[noreturn]] void Fail(std::string_view file, std::string_view where, std::string_view reason) {
    throw Corvel::DataError(fmt::format("{}: {}: {}", file, where, reason));
}

std::string RequireString(const Json& item, std::string_view key, std::string_view file,
                          std::string_view where) {
    const Json* m = engine::FindMember(item, key);
    if (!m || !m->is_string()) Fail(file, where, fmt::format("\"{}\" should be a string", key));
    return m->get<std::string>();
}

constexpr std::string_view NotFound = "Graffiti by guid not found";

}  // namespace

GraffitiDatabase GraffitiDatabase::Load(const std::filesystem::path& file) {
    auto text = engine::ReadFile(file);
    if (!text) throw Corvel::DataError(text.Error());
    return Parse(*text, file.string());
}

GraffitiDatabase GraffitiDatabase::Parse(std::string_view text, std::string_view fileName) {
    engine::JsonError error;
    auto json = engine::ParseJson(text, &error);
    if (!json) throw Corvel::DataError(fmt::format("{}: {}", fileName, error.Describe()));
    if (!json->is_object())
        throw Corvel::DataError(fmt::format("{}: the catalogue should be an object", fileName));

    GraffitiDatabase database;
    // FolderPath may be absent and then stays empty; if present it must be a string.
    if (const Json* folder = engine::FindMember(*json, "FolderPath")) {
        if (!folder->is_string())
            throw Corvel::DataError(fmt::format("{}: FolderPath should be a string", fileName));
        database.FolderPath = folder->get<std::string>();
    }
    // A missing list is accepted and gives an empty catalogue, as the loop condition tests the
    // pointer first.
    const Json* list = engine::FindMember(*json, "GraffitiList");
    if (list && !list->is_array())
        throw Corvel::DataError(fmt::format("{}: GraffitiList should be a list", fileName));
    std::set<std::string> guids;
    for (size_t i = 0; list && i < list->size(); ++i) {
        const Json& item = (*list)[i];
        std::string where = fmt::format("GraffitiList[{}]", i);
        if (!item.is_object()) Fail(fileName, where, "an item should be an object");
        std::string guid = RequireString(item, "Guid", fileName, where);
        if (!engine::Guid::IsValid(guid))
            Fail(fileName, where, fmt::format("Guid \"{}\" is not a GUID", guid));
        // The insert fails on a GUID already seen. The comparison is exact, as in the lookups, so
        // two GUIDs that differ only in letter case count as different here.
        if (!guids.insert(guid).second) Fail(fileName, where, fmt::format("Guid {} is used twice", guid));
        std::string sprite = RequireString(item, "GraffitiSprite", fileName, where);
        if (sprite.empty()) Fail(fileName, where, "GraffitiSprite is empty; name the tag's picture");
        std::string unlockName = RequireString(item, "UnlockType", fileName, where);
        auto unlock = Corvel::ParseShopItemUnlockType(unlockName);
        if (!unlock)
            Fail(fileName, where,
                 fmt::format("\"{}\" is not an unlock type (Money, Diamonds, Ad, Battlepass, Default)",
                             unlockName));
        float cost = 0.f;
        if (const Json* c = engine::FindMember(item, "Cost")) {
            if (!c->is_number()) Fail(fileName, where, "Cost should be a number");
            cost = c->get<float>();
        }
        // An absent Cost stays 0 and passes, while -0.5 fails. Written as a negated comparison,
        // the test would also reject NaN, which "cost < 0" would let through.
        if (!(cost >= 0.f)) Fail(fileName, where, fmt::format("Cost {} is below 0", cost));
        database.GraffitiList.push_back(
            std::make_shared<GraffitiData>(guid, std::move(sprite), *unlock, cost));
    }
    return database;
}

std::shared_ptr<GraffitiData> GraffitiDatabase::GetGraffitiDataById(std::string_view guid) const {
    for (const auto& item : GraffitiList)
        if (item && item->Guid == guid) return item;
    engine::Log::Error("{}", NotFound);
    return nullptr;
}

std::string GraffitiDatabase::GetSpriteById(std::string_view guid) const {
    // Unlike GetGraffitiDataById, a match without a picture does not end the search; it goes on to
    // later entries and logs only when none fits.
    for (const auto& item : GraffitiList)
        if (item && item->Guid == guid && !item->GraffitiSprite.empty()) return item->GraffitiSprite;
    engine::Log::Error("{}", NotFound);
    return {};
}

void GraffitiDatabase::UpdateDatabase(std::span<const std::string> sprites, engine::Random& random) {
    for (const std::string& sprite : sprites) {
        bool known = false;
        // Scans the list as it grows, so a picture named twice in the input is added once.
        // Existing tags keep their GUID, cost and unlock type.
        for (const auto& item : GraffitiList) known = known || (item && item->GraffitiSprite == sprite);
        if (!known) GraffitiList.push_back(std::make_shared<GraffitiData>(random, sprite));
    }
    engine::Log::Info("Graffiti Database updated. Total graffiti count: {}", GraffitiList.size());
}

void GraffitiDatabase::ClearDatabase() {
    // Drops the list's shared ownership only; a tag that a caller still holds stays alive.
    GraffitiList.clear();
    engine::Log::Info("Graffiti Database cleared.");
}

}  // namespace Lumiro::Graffiti
