#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/graffiti/graffiti_data.h"

namespace Lumiro::Graffiti {

/// The graffiti catalogue, as a data file holds it (assets/data/graffiti.json):
/// {"FolderPath":"graffiti","GraffitiList":[{"Guid":"...","Cost":0,"UnlockType":"Default",
/// "GraffitiSprite":"graffiti/paw"}, ...]}. The game only reads it; UpdateDatabase is the authoring step.
class GraffitiDatabase {
public:
    std::string FolderPath;  ///< The art folder the authoring step gathers pictures from.
    std::vector<std::shared_ptr<GraffitiData>> GraffitiList;

    /// Reads a catalogue file. Throws Corvel::DataError naming the file, the item and the reason for bad
    /// JSON, a missing or repeated GUID, an unknown unlock type, an empty picture or a negative cost.
    static GraffitiDatabase Load(const std::filesystem::path& file);
    /// The same from text; `fileName` names it in messages.
    static GraffitiDatabase Parse(std::string_view text, std::string_view fileName);

    /// The first tag of that GUID (exact, case counts); nullptr, logging "Graffiti by guid not found",
    /// when none.
    [[nodiscard]] std::shared_ptr<GraffitiData> GetGraffitiDataById(std::string_view guid) const;
    /// That tag's picture; empty, logging the same, when no tag matches or it has no picture.
    [[nodiscard]] std::string GetSpriteById(std::string_view guid) const;

    /// Appends a new tag (new GUID, for coins, free) for each picture that no tag holds yet, then logs
    /// the count.
    void UpdateDatabase(std::span<const std::string> sprites, engine::Random& random);
    /// Empties the catalogue and logs "Graffiti Database cleared.".
    void ClearDatabase();
};

}  // namespace Lumiro::Graffiti
