/*
 * Keeps the four part names of one look and turns them into a merged engine skin. The constructors
 * check the skeleton and settle the names first, and the setters change names later; both finish
 * in ConstructCombinedSkin, the one place where the merged skin is made. Code that changes a part
 * must call it afterwards, or the parts and the skin disagree.
 */
#include "gameplay/character/view/combined_cat_skin.h"

#include <stdexcept>

#include "foundation/template/skins/skin_data.h"

namespace Lumiro::Skins {
namespace {

std::string OrDefault(const std::string& name, const char* fallback) {
    return name.empty() ? fallback : name;
}

}  // namespace

CombinedCatSkin::CombinedCatSkin(engine::SkeletonDataRef data, const CatSkinParts& given)
    : skeletonData(std::move(data)) {
    // Checked before any build, since ConstructCombinedSkin dereferences the skeleton without a
    // test.
    if (!skeletonData) throw std::invalid_argument("skeletonData: a combined skin needs the cat's skeleton");
    parts.skin = OrDefault(given.skin, CatSkinParts::DefaultSkin);
    parts.hat = OrDefault(given.hat, CatSkinParts::DefaultHat);
    parts.face = OrDefault(given.face, CatSkinParts::DefaultFace);
    parts.body = OrDefault(given.body, CatSkinParts::DefaultBody);
    ConstructCombinedSkin();
}

CombinedCatSkin::CombinedCatSkin(engine::SkeletonDataRef data, const SkinData& item)
    : CombinedCatSkin(std::move(data)) {
    UpdateSkin(item);
}

CombinedCatSkin::CombinedCatSkin(engine::SkeletonDataRef data,
                                 std::span<const std::shared_ptr<SkinData>> items)
    : CombinedCatSkin(std::move(data)) {
    // Null entries are skipped. With hats A then B in the list, B overwrites A in the parts, and
    // the single rebuild after the loop merges only B.
    for (const auto& item : items)
        if (item) Put(*item);
    ConstructCombinedSkin();
}

// Only records the name, so callers can batch several items before one rebuild. The name is stored
// as it is; OrDefault is applied only by the constructor.
void CombinedCatSkin::Put(const SkinData& item) {
    switch (item.SkinType) {
        case SkinType::Skin:
            parts.skin = item.SkinName;
            break;
        case SkinType::Body:
            parts.body = item.SkinName;
            break;
        case SkinType::Hat:
            parts.hat = item.SkinName;
            break;
        case SkinType::Face:
            parts.face = item.SkinName;
            break;
    }
}

void CombinedCatSkin::UpdateSkin(const SkinData& item) {
    Put(item);
    ConstructCombinedSkin();
}

void CombinedCatSkin::UpdateSkin(const std::optional<std::string>& skin,
                                 const std::optional<std::string>& hat,
                                 const std::optional<std::string>& face,
                                 const std::optional<std::string>& body) {
    // An unset optional keeps the current part, while a set but empty string replaces it with an
    // empty name.
    if (skin) parts.skin = *skin;
    if (hat) parts.hat = *hat;
    if (face) parts.face = *face;
    if (body) parts.body = *body;
    ConstructCombinedSkin();
}

void CombinedCatSkin::ConstructCombinedSkin() {
    const auto names = parts.PartNames();
    combinedSkin = engine::ConstructSkin(*skeletonData, SkinName, names);
}

}  // namespace Lumiro::Skins
