#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/template/graffiti/graffiti_data.h"

namespace Lumiro::Graffiti {

/// The catalogue of graffiti tags, as a data file holds it (assets/data/graffiti.json), with each item's
/// GUID, cost and unlock type. The game only reads it; UpdateDatabase is the authoring step that adds
/// an item for each new picture of FolderPath.
///
/// The file: {"FolderPath":"graffiti","GraffitiList":[{"Guid":"...","Cost":0.0,"UnlockType":"Default",
/// "GraffitiSprite":"graffiti/paw"}, ...]}.
class GraffitiDatabase {
public:
    using Items = std::vector<std::shared_ptr<GraffitiData>>;

    std::string FolderPath;  ///< The art folder the tags' pictures come from ("graffiti").
    Items GraffitiList;      ///< The catalogue, in shop order.

    /// Reads a catalogue file. Throws Corvel::DataError naming the file, the item and the reason for bad
    /// JSON, an unknown unlock type, a missing or repeated GUID, an empty picture or a negative cost.
    static GraffitiDatabase Load(const std::filesystem::path& file);
    /// The same from text; `fileName` names it in messages.
    static GraffitiDatabase Parse(std::string_view text, std::string_view fileName);
    /// The file's text (indented), for the authoring step.
    [[nodiscard]] std::string ToText() const;

    /// The item of that GUID (exact, case counts), or nullptr after logging "Graffiti by guid not found".
    [[nodiscard]] std::shared_ptr<GraffitiData> GetGraffitiDataById(std::string_view guid) const;
    /// That item's picture name, or empty after logging "Graffiti by guid not found".
    [[nodiscard]] std::string GetSpriteById(std::string_view guid) const;
    /// The item a reward names: by GUID first, then by picture name, both ignoring ASCII case; nullptr
    /// (and no log) when neither matches.
    [[nodiscard]] std::shared_ptr<GraffitiData> FindGraffiti(std::string_view guidOrSprite) const;

    /// Appends a free coin item for each picture no item shows yet, then logs the count.
    void UpdateDatabase(std::span<const std::string> sprites, engine::Random& random);
    /// Empties the catalogue and logs "Graffiti Database cleared.".
    void ClearDatabase();
};

}  // namespace Lumiro::Graffiti
