/*
 * Picks one part name per kind from the skin catalogue, after filtering out the excluded names,
 * and falls back to the default parts.
 */
#include "gameplay/rivals/profiles/spine_skin_generator.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/host/engine.h"
#include "foundation/template/skins/skin_database.h"

namespace Lumiro {

SpineSkinGenerator::SpineSkinGenerator(std::shared_ptr<const Skins::SkinDatabase> database, Settings s)
    : settings(std::move(s)), skinDatabase(std::move(database)) {}

CatSkinParts SpineSkinGenerator::GenerateRandomSkin() const {
    return GenerateRandomSkin(GetEngine().GetRandom());
}

CatSkinParts SpineSkinGenerator::GenerateRandomSkin(engine::Random& random) const {
    using Skins::SkinType;
    // Every list is gathered before the first draw.
    const SkinType kinds[] = {SkinType::Skin, SkinType::Hat, SkinType::Face, SkinType::Body};
    // Slot k belongs to kinds[k] here and to slots[k] below, so the three orders must agree.
    // Without a database the lists stay empty and the defaults remain.
    std::vector<std::string> choices[4];
    for (int k = 0; k < 4; ++k) {
        if (!skinDatabase) break;
        for (const auto& item : skinDatabase->GetSkinsByType(kinds[k])) {
            // Names are compared whole and case-sensitively.
            const auto& excluded = settings.excludedSpineSkins;
            if (std::find(excluded.begin(), excluded.end(), item->SkinName) == excluded.end())
                choices[k].push_back(item->SkinName);
        }
    }
    CatSkinParts parts;
    std::string* slots[] = {&parts.skin, &parts.hat, &parts.face, &parts.body};
    for (int k = 0; k < 4; ++k) {
        // Skipping the draw means that emptying a kind changes the later parts for the same seed.
        if (choices[k].empty()) continue;
        *slots[k] = choices[k][static_cast<size_t>(random.Range(0, static_cast<int>(choices[k].size())))];
    }
    return parts;
}

}  // namespace Lumiro
