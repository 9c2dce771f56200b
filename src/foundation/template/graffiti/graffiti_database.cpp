/*
 * Reads the graffiti catalogue from JSON, writes it back and looks items up. Load reads the file
 * and hands its text to Parse, which checks each item before adding it and throws DataError at the
 * first bad one. Lookups scan the list in order and return shared pointers to the stored items.
 * UpdateDatabase and ClearDatabase change the list in memory, and ToText turns the result into
 * file text.
 */
#include "foundation/template/graffiti/graffiti_database.h"

#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/ascii.h"
#include "engine/core/guid.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/storage/file_io.h"
#include "foundation/template/data_error.h"

namespace Lumiro::Graffiti {
namespace {

using engine::Json;

// Being noreturn, it lets Parse use a value straight after its check, such as dereferencing the
// unlock type.
[[noreturn]] void Fail(std::string_view file, std::string_view where, std::string_view reason) {
    throw Corvel::DataError(fmt::format("{}: {}: {}", file, where, reason));
}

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

    // Built as a local, so a throw on a later item leaves the caller with no half-filled
    // catalogue.
    GraffitiDatabase database;
    database.FolderPath = engine::GetString(*json, "FolderPath", "");
    const Json* list = engine::FindMember(*json, "GraffitiList");
    // A missing list is accepted and gives an empty catalogue; one of another kind is refused.
    if (list && !list->is_array())
        throw Corvel::DataError(fmt::format("{}: GraffitiList should be a list", fileName));
    std::set<std::string> guids;
    for (size_t i = 0; list && i < list->size(); ++i) {
        const Json& item = (*list)[i];
        // Gains the picture name once that is known, so later messages read like "GraffitiList[2]
        // (graffiti/paw)".
        std::string where = fmt::format("GraffitiList[{}]", i);
        if (!item.is_object()) Fail(fileName, where, "an item should be an object");
        std::string sprite = engine::GetString(item, "GraffitiSprite", "");
        if (sprite.empty())
            Fail(fileName, where, "GraffitiSprite should name the tag's picture, such as \"graffiti/paw\"");
        where += fmt::format(" ({})", sprite);
        std::string guid = engine::GetString(item, "Guid", "");
        if (!engine::Guid::IsValid(guid))
            Fail(fileName, where, fmt::format("Guid \"{}\" is not a GUID", guid));
        // Compared in lower case, so two GUIDs that differ only in letter case count as a repeat,
        // which matters because FindGraffiti ignores case. The item keeps its original spelling.
        if (!guids.insert(engine::AsciiLower(guid)).second)
            Fail(fileName, where, fmt::format("Guid {} is used twice", guid));
        std::string unlockName = engine::GetString(item, "UnlockType", "Money");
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
        // Written as a negated comparison so that NaN would be refused along with negative costs.
        // An item without a Cost passes as 0.
        if (!(cost >= 0.f)) Fail(fileName, where, fmt::format("Cost {} is below 0", cost));
        database.GraffitiList.push_back(std::make_shared<GraffitiData>(guid, sprite, *unlock, cost));
    }
    return database;
}

// Uses the same keys that Parse reads, so a key renamed here has to be renamed there too.
std::string GraffitiDatabase::ToText() const {
    Json json = Json::object();
    json["FolderPath"] = FolderPath;
    Json list = Json::array();
    for (const auto& item : GraffitiList) {
        Json entry = Json::object();
        entry["Guid"] = item->Guid;
        entry["Cost"] = item->Cost;
        entry["UnlockType"] = Corvel::NameOf(item->UnlockType);
        entry["GraffitiSprite"] = item->GraffitiSprite;
        list.push_back(std::move(entry));
    }
    json["GraffitiList"] = std::move(list);
    return engine::DumpJsonPretty(json) + "\n";
}

std::shared_ptr<GraffitiData> GraffitiDatabase::GetGraffitiDataById(std::string_view guid) const {
    for (const auto& item : GraffitiList)
        if (item->Guid == guid) return item;
    engine::Log::Error("Graffiti by guid not found");
    return nullptr;
}

std::string GraffitiDatabase::GetSpriteById(std::string_view guid) const {
    // An item whose GUID matches but whose picture is empty is passed over, so it ends in the same
    // error as an unknown GUID.
    for (const auto& item : GraffitiList)
        if (item->Guid == guid && !item->GraffitiSprite.empty()) return item->GraffitiSprite;
    engine::Log::Error("Graffiti by guid not found");
    return {};
}

std::shared_ptr<GraffitiData> GraffitiDatabase::FindGraffiti(std::string_view guidOrSprite) const {
    // Two full passes let a GUID match late in the list win over a picture match earlier in it.
    for (const auto& item : GraffitiList)
        if (engine::EqualsIgnoringCase(item->Guid, guidOrSprite)) return item;
    for (const auto& item : GraffitiList)
        if (engine::EqualsIgnoringCase(item->GraffitiSprite, guidOrSprite)) return item;
    return nullptr;
}

void GraffitiDatabase::UpdateDatabase(std::span<const std::string> sprites, engine::Random& random) {
    for (const auto& sprite : sprites) {
        bool known = false;
        // Checks the list as it grows, so a picture given twice is added once: with an empty
        // catalogue, "a", "a", "b" adds two items. Existing items stay as they are, even when
        // their picture is not among the sprites.
        for (const auto& item : GraffitiList) known = known || item->GraffitiSprite == sprite;
        if (!known && !sprite.empty()) GraffitiList.push_back(std::make_shared<GraffitiData>(random, sprite));
    }
    engine::Log::Info("Graffiti Database updated. Total graffiti count: {}", GraffitiList.size());
}

void GraffitiDatabase::ClearDatabase() {
    // Drops the list's own references; an item that other code still holds stays alive. FolderPath
    // is kept.
    GraffitiList.clear();
    engine::Log::Info("Graffiti Database cleared.");
}

}  // namespace Lumiro::Graffiti
