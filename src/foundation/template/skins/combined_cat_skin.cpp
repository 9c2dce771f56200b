/*
 * Turns four part names into one merged skeleton skin. Constructors and both UpdateSkin overloads
 * first settle the names, then call ConstructCombinedSkin, which rebuilds from all four even if
 * one changed. The names start at the class defaults, so a constructor only overwrites what it is
 * given.
 */
#include "foundation/template/skins/combined_cat_skin.h"

#include <fmt/format.h>
#include <stdexcept>
#include <vector>

#include "engine/core/log.h"
#include "engine/skeleton/skeleton_animation.h"
#include "foundation/template/skins/skin_data.h"
#include "foundation/utilities/animation/spine_skin_constructor.h"

namespace Lumiro::Skins {
namespace {

// Runs inside the initializer lists, so a null pointer throws before any skin is built.
engine::SkeletonAnimation* Required(engine::SkeletonAnimation* skeletonComponent) {
    if (!skeletonComponent)
        throw std::invalid_argument("CombinedCatSkin needs a skeleton: skeletonComponent is null");
    return skeletonComponent;
}

}  // namespace

CombinedCatSkin::CombinedCatSkin(engine::SkeletonAnimation* skeletonComponent,
                                 std::optional<std::string> skin, std::optional<std::string> hat,
                                 std::optional<std::string> face, std::optional<std::string> body)
    : skeletonComponent(Required(skeletonComponent)) {
    UpdateSkin(std::move(skin), std::move(hat), std::move(face), std::move(body));
}

CombinedCatSkin::CombinedCatSkin(engine::SkeletonAnimation* skeletonComponent, const SkinData& skinData)
    : skeletonComponent(Required(skeletonComponent)) {
    UpdateSkin(skinData);
}

CombinedCatSkin::CombinedCatSkin(engine::SkeletonAnimation* skeletonComponent,
                                 std::span<const std::shared_ptr<SkinData>> skinsData)
    : skeletonComponent(Required(skeletonComponent)) {
    // Names are gathered first and the skin is built once after the loop; an empty span yields the
    // default look.
    for (const auto& item : skinsData)
        if (item) PutInPart(*item);
    ConstructCombinedSkin();
}

void CombinedCatSkin::UpdateSkin(const SkinData& skinData) {
    // An unknown kind throws here, before the rebuild, so the previous names and merged skin both
    // stay.
    PutInPart(skinData);
    ConstructCombinedSkin();
}

void CombinedCatSkin::UpdateSkin(std::optional<std::string> newSkin, std::optional<std::string> newHat,
                                 std::optional<std::string> newFace, std::optional<std::string> newBody) {
    // Only an absent value keeps the old part; an empty string counts as given and replaces it.
    if (newSkin) skin = std::move(*newSkin);
    if (newHat) hat = std::move(*newHat);
    if (newFace) face = std::move(*newFace);
    if (newBody) body = std::move(*newBody);
    ConstructCombinedSkin();
}

void CombinedCatSkin::PutInPart(const SkinData& skinData) {
    switch (skinData.SkinType) {
        case SkinType::Skin:
            skin = skinData.SkinName;
            return;
        case SkinType::Body:
            body = skinData.SkinName;
            return;
        case SkinType::Hat:
            hat = skinData.SkinName;
            return;
        case SkinType::Face:
            face = skinData.SkinName;
            return;
    }
    // Reached only when the kind matches no case, since each case returns.
    throw std::out_of_range(
        fmt::format("CombinedCatSkin: skin type {} of \"{}\" is none of Skin, Body, Hat, Face",
                    static_cast<int>(skinData.SkinType), skinData.SkinName));
}

void CombinedCatSkin::ConstructCombinedSkin() {
    engine::SkeletonAnimation* skeleton = skeletonComponent.Get();
    // By now the names have been updated, so with the skeleton gone Hat() can report a new hat
    // while CombinedSkin() still holds the earlier merge.
    if (!skeleton) {
        engine::Log::Warning("CombinedCatSkin: its skeleton is gone, so the skin is not rebuilt");
        return;
    }
    // The order decides which part wins a shared slot. After a change of hat alone on a default
    // cat, the list is "Skins/Skins_Fox", the new hat, "Face/Face_Empty", "Body/Empty".
    const std::vector<std::string> parts{skin, hat, face, body};
    combinedSkin = Utilites::SpineSkinConstructor::ConstructSkin(*skeleton, CombinedSkinName, parts);
}

}  // namespace Lumiro::Skins
