/*
 * Looks up parts of the skeleton data by exact name with linear searches, giving -1 or null when
 * nothing matches, and merges several skins into a new one.
 */
#include "engine/skeleton/skeleton_data.h"

namespace engine {

int SkeletonData::FindBone(std::string_view boneName) const {
    // The stored index is returned, so it must equal the bone's position in the vector: Skeleton
    // indexes its own bones with it.
    for (const auto& b : bones)
        if (b.name == boneName) return b.index;
    return -1;
}

int SkeletonData::FindSlot(std::string_view slotName) const {
    for (const auto& s : slots)
        if (s.name == slotName) return s.index;
    return -1;
}

SkinRef SkeletonData::FindSkin(std::string_view skinName) const {
    for (const auto& s : skins)
        if (s->Name() == skinName) return s;
    return nullptr;
}

// The pointer goes into `events`, so it lasts only while that vector is unchanged.
const EventData* SkeletonData::FindEvent(std::string_view eventName) const {
    for (const auto& e : events)
        if (e.name == eventName) return &e;
    return nullptr;
}

std::shared_ptr<const Animation> SkeletonData::FindAnimation(std::string_view animationName) const {
    for (const auto& a : animations)
        if (a->name == animationName) return a;
    return nullptr;
}

SkinRef ConstructSkin(const SkeletonData& data, std::string newSkinName,
                      std::span<const std::string> partNames) {
    auto skin = std::make_shared<Skin>(std::move(newSkinName));
    for (const auto& part : partNames)
        if (SkinRef found = data.FindSkin(part)) skin->AddSkin(*found);
    return skin;
}

}  // namespace engine
