#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/triangle_list.h"

namespace engine {

/// A bone of a posed skeleton: its local pose (what animations write) and, after
/// Skeleton::UpdateWorldTransform, its transform in skeleton space.
struct Bone {
    const BoneData* data = nullptr;
    int parent = -1;

    // Local pose, relative to the parent.
    Vec2 position{0.f};
    float rotation = 0.f;  ///< Degrees.
    Vec2 scale{1.f};

    /// Skeleton-space transform: p' = (a b; c d) p + world.
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f;
    Vec2 world{0.f};

    void SetToSetupPose();
    [[nodiscard]] Vec2 LocalToSkeleton(Vec2 local) const {
        return {a * local.x + b * local.y + world.x, c * local.x + d * local.y + world.y};
    }
    /// Direction of the bone's x axis in skeleton space, in degrees.
    [[nodiscard]] float WorldRotation() const;
    /// Lengths of the bone's axes in skeleton space; x is negative when the bone is mirrored.
    [[nodiscard]] Vec2 WorldScale() const;
    /// Whether the bone's space is mirrored (its determinant is negative).
    [[nodiscard]] bool Mirrored() const { return a * d - b * c < 0.f; }
};

/// A slot of a posed skeleton: its colour and what it shows.
struct Slot {
    const SlotData* data = nullptr;
    Color color = Color::White;
    std::string attachmentName;  ///< Empty: shows nothing.
    AttachmentRef attachment;    ///< Resolved from the skin; null when the name has none.

    [[nodiscard]] int Bone() const { return data->bone; }
};

/// One posed instance of skeleton data: bones, slots, a draw order, a skin and a tint.
///
/// The skeleton's own transform (position, scale that may be negative to mirror) is applied to the
/// root; everything it computes is in "skeleton space", which a component maps into the world or a UI.
/// Posing is: animations write the local pose, UpdateWorldTransform makes the world transforms,
/// BuildTriangles emits the triangles.
class Skeleton {
public:
    explicit Skeleton(SkeletonDataRef data);

    [[nodiscard]] const SkeletonData& Data() const { return *data; }
    [[nodiscard]] const SkeletonDataRef& DataRef() const { return data; }

    [[nodiscard]] std::vector<Bone>& Bones() { return bones; }
    [[nodiscard]] const std::vector<Bone>& Bones() const { return bones; }
    [[nodiscard]] std::vector<Slot>& Slots() { return slots; }
    [[nodiscard]] const std::vector<Slot>& Slots() const { return slots; }
    /// Slot indices, back to front.
    [[nodiscard]] std::vector<int>& DrawOrder() { return drawOrder; }
    [[nodiscard]] const std::vector<int>& DrawOrder() const { return drawOrder; }

    [[nodiscard]] Bone* FindBone(std::string_view name);
    [[nodiscard]] Slot* FindSlot(std::string_view name);

    void SetToSetupPose();
    void SetBonesToSetupPose();
    /// Setup colours, setup attachments (from the current skin or the default skin) and setup draw order.
    void SetSlotsToSetupPose();

    /// Changes the skin. Slots that show an attachment take the new skin's attachment of the same name
    /// (falling back to the default skin, else showing nothing); with no skin before, every slot takes
    /// its setup attachment.
    /// Null leaves only the default skin.
    void SetSkin(SkinRef skin);
    /// The data's skin of that name; false (and no change) when there is none.
    bool SetSkin(std::string_view skinName);
    [[nodiscard]] const SkinRef& GetSkin() const { return skin; }

    /// The attachment a slot would show under `name`: the skin's, else the default skin's, else null.
    [[nodiscard]] AttachmentRef GetAttachment(int slot, std::string_view name) const;
    /// Shows the named attachment on the named slot (empty name: nothing); false when either is unknown.
    bool SetAttachment(std::string_view slotName, std::string_view attachmentName);
    /// Sets a slot's attachment by name, resolving it through the skins (used by animations).
    void SetSlotAttachment(Slot& slot, const std::string* name);

    /// Multiplies every slot's colour; its alpha makes the whole skeleton translucent.
    Color color = Color::White;
    /// Placement of the root in skeleton space; a negative scale mirrors.
    Vec2 position{0.f};
    Vec2 scale{1.f};

    /// Computes every bone's skeleton-space transform from the local poses.
    void UpdateWorldTransform();

    /// Appends the visible attachments in draw order, each point mapped by `transform` (skeleton space
    /// to wherever the caller draws, e.g. the object's world matrix). Slots whose final alpha is 0 are
    /// skipped.
    void BuildTriangles(TriangleList& out, const Mat3& transform = Mat3(1.f)) const;

private:
    SkeletonDataRef data;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<int> drawOrder;
    SkinRef skin;
};

}  // namespace engine
