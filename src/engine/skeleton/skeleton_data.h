#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/skeleton/animation.h"
#include "engine/skeleton/skin.h"

namespace engine {

/// A bone of the setup pose. Parents come before their children; bone 0 is the root.
struct BoneData {
    std::string name;
    int index = 0;
    int parent = -1;       ///< -1 for the root.
    float length = 0.f;    ///< World units along the bone's x axis (for tools and debug drawing).
    Vec2 position{0.f};    ///< In the parent's space, world units.
    float rotation = 0.f;  ///< Degrees, counter-clockwise, relative to the parent.
    Vec2 scale{1.f};
};

enum class SlotBlend : std::uint8_t { Normal, Additive, Multiply };

/// A place where an attachment is drawn, on a bone. Slots are listed in setup draw order (back first).
struct SlotData {
    std::string name;
    int index = 0;
    int bone = 0;
    Color color = Color::White;
    std::string attachment;  ///< The setup attachment's name; empty shows nothing.
    SlotBlend blend = SlotBlend::Normal;
};

/// Default values of a keyed event.
struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0.f;
    std::string stringValue;
};

/// Everything a skeleton file holds, shared (read-only) by the skeletons made from it.
struct SkeletonData {
    std::string name;
    std::string file;  ///< Where it was loaded from, for messages.
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<SkinRef> skins;  ///< In file order.
    SkinRef defaultSkin;         ///< The skin named "default", or null.
    std::vector<EventData> events;
    std::vector<std::shared_ptr<const Animation>> animations;

    /// Index or -1.
    [[nodiscard]] int FindBone(std::string_view boneName) const;
    [[nodiscard]] int FindSlot(std::string_view slotName) const;
    [[nodiscard]] SkinRef FindSkin(std::string_view skinName) const;
    [[nodiscard]] const EventData* FindEvent(std::string_view eventName) const;
    [[nodiscard]] std::shared_ptr<const Animation> FindAnimation(std::string_view animationName) const;
    [[nodiscard]] bool HasAnimation(std::string_view animationName) const {
        return FindAnimation(animationName) != nullptr;
    }
};

using SkeletonDataRef = std::shared_ptr<const SkeletonData>;

/// A new skin named `newSkinName` holding, merged in the given order, every part skin of `data` that
/// the list names ("Skins/Skins_Fox", "Hat/Hat_Cap", ...); names the data does not define are skipped.
/// For the same slot and attachment name a later part wins. The skin is not applied to any skeleton.
[[nodiscard]] SkinRef ConstructSkin(const SkeletonData& data, std::string newSkinName,
                                    std::span<const std::string> partNames);

}  // namespace engine
