/*
 * Turns the cross-promotion window's JSON into plain structs and back: the remote record, the
 * packaged list of promoted apps and the player's save. How bad input ends depends on its source.
 * A broken remote record or save yields nothing, so the caller can leave the feature off, while a
 * broken app list throws. The save system adds file access to the save record's two JSON methods,
 * so what SaveData writes is what LoadData parses.
 */
#include "publisher/cross_promo/window/cross_promo_data.h"

#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/storage/file_io.h"
#include "publisher/core/window_schedule.h"

namespace Korrin::VantorelExternals::CrossPromo {
// Blank text returns before `error` is touched, which lets a caller tell an absent record (reason
// still empty) from a broken one.
std::optional<CrossPromoData> CrossPromoData::FromJson(std::string_view text, std::string* error) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return std::nullopt;
    auto document = engine::ParseJson(text);
    // This reason stands for text that does not parse or is not an object; it is cleared below so
    // that the member readers can put in their own.
    std::string why = "expected a JSON object";
    CrossPromoData d;
    bool ok = document && document->is_object();
    if (ok) {
        why.clear();
        const engine::Json& o = *document;
        // The chain stops at the first member that fails, so `why` keeps that member's reason. `d`
        // may be half filled by then and is dropped.
        ok = VantorelSpace::ReadWindowSchedule(o, d, why) &&
             engine::ReadMember(o, "controlByLevel", d.controlByLevel, why) &&
             engine::ReadMember(o, "showLevelStep", d.showLevelStep, why) &&
             engine::ReadMember(o, "reward", d.reward, why) &&
             engine::ReadMember(o, "windowedEnabled", d.windowedEnabled, why) &&
             engine::ReadMember(o, "showWindowedAfterLevel", d.showWindowedAfterLevel, why);
    }
    if (!ok) {
        if (error) *error = why;
        return std::nullopt;
    }
    return d;
}

CrossPromoItemsDatabase CrossPromoItemsDatabase::Load(const std::filesystem::path& file) {
    auto text = engine::ReadFile(file);
    if (!text) throw std::runtime_error(fmt::format("{}: {}", file.string(), text.Error()));
    auto document = engine::ParseJson(*text);
    // The order matters: looking up "items" needs a document that parsed and is an object.
    if (!document || !document->is_object() || !document->contains("items") ||
        !(*document)["items"].is_array())
        throw std::runtime_error(file.string() + ": expected {\"items\": [...]}");
    CrossPromoItemsDatabase database;
    const engine::Json& items = (*document)["items"];
    for (size_t i = 0; i < items.size(); ++i) {
        const engine::Json& e = items[i];
        CrossPromoItem item;
        std::string why;
        bool ok = e.is_object() && engine::ReadMember(e, "packageName", item.packageName, why) &&
                  engine::ReadMember(e, "title", item.title, why) &&
                  engine::ReadMember(e, "description", item.description, why) &&
                  engine::ReadMember(e, "creativeName", item.creativeName, why) &&
                  engine::ReadMember(e, "androidPromotedUrl", item.androidPromotedUrl, why) &&
                  engine::ReadMember(e, "iosPromotedUrl", item.iosPromotedUrl, why);
        // A missing key leaves its string empty, so the two required names are tested here. The
        // creative name becomes the start of file names in one folder, hence no path separators:
        // "puzzle" passes, "art/puzzle" throws. An empty `why` means that these tests failed, not
        // a reader.
        if (!ok || item.packageName.empty() || item.creativeName.empty() ||
            item.creativeName.find_first_of("/\\") != std::string::npos)
            throw std::runtime_error(
                fmt::format("{}: items[{}]: {}", file.string(), i,
                            why.empty() ? "needs a packageName and a plain creativeName" : why));
        database.items.push_back(std::move(item));
    }
    return database;
}

std::string CrossPromoSaveData::ToJson() const {
    engine::Json list = engine::Json::array();
    for (const auto& a : attributions) {
        engine::Json entry = engine::Json::object();
        entry["packageName"] = a.packageName;
        entry["clicked"] = a.clicked;
        entry["rewardReceived"] = a.rewardReceived;
        list.push_back(std::move(entry));
    }
    engine::Json root = engine::Json::object();
    root["attributions"] = std::move(list);
    return engine::DumpJson(root);
}

std::optional<CrossPromoSaveData> CrossPromoSaveData::FromJson(std::string_view text) {
    auto document = engine::ParseJson(text);
    if (!document || !document->is_object()) return std::nullopt;
    CrossPromoSaveData data;
    // An object without the key is an empty record, while a key that holds something other than an
    // array is a broken save.
    if (!document->contains("attributions")) return data;
    const engine::Json& list = (*document)["attributions"];
    if (!list.is_array()) return std::nullopt;
    for (size_t i = 0; i < list.size(); ++i) {
        const engine::Json& e = list[i];
        CrossPromoAttribution a;
        std::string why;
        // One malformed entry discards the whole save instead of being skipped: without its entry,
        // an app would look as if it had not been clicked or rewarded yet.
        if (!e.is_object() || !engine::ReadMember(e, "packageName", a.packageName, why) ||
            !engine::ReadMember(e, "clicked", a.clicked, why) ||
            !engine::ReadMember(e, "rewardReceived", a.rewardReceived, why))
            return std::nullopt;
        data.attributions.push_back(std::move(a));
    }
    return data;
}

CrossPromoSaveLoadSystem::CrossPromoSaveLoadSystem(const std::filesystem::path& dataFolder)
    : crossPromotionSaveDataPath(dataFolder / "CrossPromoSaveData.json") {}

std::optional<CrossPromoSaveData> CrossPromoSaveLoadSystem::LoadData() const {
    std::error_code error;
    if (!std::filesystem::exists(crossPromotionSaveDataPath, error)) return CrossPromoSaveData{};
    auto text = engine::ReadFile(crossPromotionSaveDataPath);
    // A blank file gives nothing, without the log line below; it is not the same as a missing
    // file, which gives an empty record.
    if (text && text->find_first_not_of(" \t\r\n") == std::string::npos) return std::nullopt;
    std::optional<CrossPromoSaveData> data;
    if (text) data = CrossPromoSaveData::FromJson(*text);
    if (!data) engine::Log::Error("CrossPromotion save file was invalid!");
    return data;
}

void CrossPromoSaveLoadSystem::SaveData(const CrossPromoSaveData& data) const {
    if (auto written = engine::WriteFileAtomically(crossPromotionSaveDataPath, data.ToJson()); !written)
        engine::Log::Error("Setting save exception: {}", written.Error());
}

}  // namespace Korrin::VantorelExternals::CrossPromo
