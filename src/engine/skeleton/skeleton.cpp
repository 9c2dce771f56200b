/*
 * Turns shared skeleton data into one posed instance and its triangles. Bones and slots match the
 * data's arrays index for index, so an index from the data also selects the live bone or slot.
 * Local poses are set first, then UpdateWorldTransform composes each bone with its parent, then
 * BuildTriangles reads the results along drawOrder. BuildTriangles does not refresh the
 * transforms, so a pose changed after UpdateWorldTransform stays unseen until that runs again.
 */
#include "engine/skeleton/skeleton.h"

#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

Color Multiply(const Color& x, const Color& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}

Vec2 Apply(const Mat3& m, Vec2 p) {
    Vec3 r = m * Vec3(p, 1.f);
    return {r.x, r.y};
}

DrawBlend ToDrawBlend(SlotBlend b) {
    switch (b) {
        case SlotBlend::Additive:
            return DrawBlend::Additive;
        case SlotBlend::Multiply:
            return DrawBlend::Multiply;
        case SlotBlend::Normal:
            break;
    }
    return DrawBlend::Normal;
}

}  // namespace

void Bone::SetToSetupPose() {
    position = data->position;
    rotation = data->rotation;
    scale = data->scale;
}

// The angle lies between -180 and 180, so full turns are lost: a root rotated by 270 degrees reads
// as -90.
float Bone::WorldRotation() const {
    return std::atan2(c, a) * Rad2Deg;
}

// Lengths carry no sign, so mirroring is reported on x alone: a = 1, d = -2 with b = c = 0 gives
// (-1, 2), though y was the flipped axis.
Vec2 Bone::WorldScale() const {
    float sx = std::sqrt(a * a + c * c);
    float sy = std::sqrt(b * b + d * d);
    return {Mirrored() ? -sx : sx, sy};
}

Skeleton::Skeleton(SkeletonDataRef skeletonData) : data(std::move(skeletonData)) {
    if (!data) throw std::invalid_argument("Skeleton needs skeleton data");
    bones.resize(data->bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        // A raw pointer into the data, kept valid by the shared reference this skeleton holds.
        bones[i].data = &data->bones[i];
        bones[i].parent = data->bones[i].parent;
    }
    slots.resize(data->slots.size());
    for (size_t i = 0; i < slots.size(); ++i) slots[i].data = &data->slots[i];
    SetToSetupPose();
    UpdateWorldTransform();
}

// The pointer goes into `bones`, so it lasts only until that vector is resized or the skeleton is
// replaced.
Bone* Skeleton::FindBone(std::string_view name) {
    int i = data->FindBone(name);
    return i < 0 ? nullptr : &bones[static_cast<size_t>(i)];
}

Slot* Skeleton::FindSlot(std::string_view name) {
    int i = data->FindSlot(name);
    return i < 0 ? nullptr : &slots[static_cast<size_t>(i)];
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (auto& bone : bones) bone.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
    drawOrder.resize(slots.size());
    for (size_t i = 0; i < slots.size(); ++i) {
        drawOrder[i] = static_cast<int>(i);
        Slot& slot = slots[i];
        slot.color = slot.data->color;
        SetSlotAttachment(slot, slot.data->attachment.empty() ? nullptr : &slot.data->attachment);
    }
}

// With a skin before, slots keep their names and only resolve them again. A name found in neither
// the new skin nor the default one leaves a null attachment but stays stored, so a later skin can
// bring it back.
void Skeleton::SetSkin(SkinRef newSkin) {
    if (newSkin == skin) return;
    bool hadSkin = skin != nullptr;
    skin = std::move(newSkin);
    for (auto& slot : slots) {
        if (hadSkin) {
            if (!slot.attachmentName.empty())
                slot.attachment = GetAttachment(slot.data->index, slot.attachmentName);
        } else if (!slot.data->attachment.empty()) {
            slot.attachmentName = slot.data->attachment;
            slot.attachment = GetAttachment(slot.data->index, slot.attachmentName);
        }
    }
}

bool Skeleton::SetSkin(std::string_view skinName) {
    SkinRef found = data->FindSkin(skinName);
    if (!found) return false;
    SetSkin(std::move(found));
    return true;
}

AttachmentRef Skeleton::GetAttachment(int slot, std::string_view name) const {
    if (skin)
        if (AttachmentRef a = skin->GetAttachment(slot, name)) return a;
    if (data->defaultSkin) return data->defaultSkin->GetAttachment(slot, name);
    return nullptr;
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
    Slot* slot = FindSlot(slotName);
    if (!slot) return false;
    if (attachmentName.empty()) {
        SetSlotAttachment(*slot, nullptr);
        return true;
    }
    if (!GetAttachment(slot->data->index, attachmentName)) return false;
    std::string name(attachmentName);
    SetSlotAttachment(*slot, &name);
    return true;
}

void Skeleton::SetSlotAttachment(Slot& slot, const std::string* name) {
    if (!name || name->empty()) {
        slot.attachmentName.clear();
        slot.attachment = nullptr;
        return;
    }
    // A resolved name is not looked up again, so a change of skin has to resolve the slots itself,
    // as SetSkin does.
    if (slot.attachmentName == *name && slot.attachment) return;
    slot.attachmentName = *name;
    slot.attachment = GetAttachment(slot.data->index, *name);
}

// One pass is enough because parents stand before their children, so a parent's transform is
// already up to date when it is read. For a root at 90 degrees with scale (2, 1) in an unscaled
// skeleton, la = 0, lb = -1, lc = 2 and ld = 0, so the local point (1, 0) lands at (0, 2) plus
// world.
void Skeleton::UpdateWorldTransform() {
    for (auto& bone : bones) {
        float cos = std::cos(bone.rotation * Deg2Rad), sin = std::sin(bone.rotation * Deg2Rad);
        // Local matrix: translate, rotate, then scale.
        float la = cos * bone.scale.x, lb = -sin * bone.scale.y;
        float lc = sin * bone.scale.x, ld = cos * bone.scale.y;
        float pa, pb, pc, pd;
        Vec2 pw;
        if (bone.parent < 0) {
            // A root has the skeleton's own scale and position as its parent transform.
            pa = scale.x;
            pb = 0.f;
            pc = 0.f;
            pd = scale.y;
            pw = position;
        } else {
            const Bone& p = bones[static_cast<size_t>(bone.parent)];
            pa = p.a;
            pb = p.b;
            pc = p.c;
            pd = p.d;
            pw = p.world;
        }
        bone.a = pa * la + pb * lc;
        bone.b = pa * lb + pb * ld;
        bone.c = pc * la + pd * lc;
        bone.d = pc * lb + pd * ld;
        bone.world = {pa * bone.position.x + pb * bone.position.y + pw.x,
                      pc * bone.position.x + pd * bone.position.y + pw.y};
    }
}

void Skeleton::BuildTriangles(TriangleList& out, const Mat3& transform) const {
    for (int slotIndex : drawOrder) {
        const Slot& slot = slots[static_cast<size_t>(slotIndex)];
        const Attachment* attachment = slot.attachment.get();
        if (!attachment) continue;
        Color tint = Multiply(Multiply(color, slot.color), attachment->color);
        if (tint.a <= 0.f) continue;
        const Bone& bone = bones[static_cast<size_t>(slot.data->bone)];
        const std::string& picture = attachment->picture;
        DrawBlend blend = ToDrawBlend(slot.data->blend);
        if (attachment->type == AttachmentType::Region) {
            Vec2 corners[4];
            attachment->RegionCorners(corners);
            for (auto& corner : corners) corner = Apply(transform, bone.LocalToSkeleton(corner));
            out.AddQuad(picture, blend, corners, tint);
            continue;
        }
        std::uint32_t first = out.Begin(picture, blend);
        size_t count = attachment->VertexCount();
        if (attachment->Weighted()) {
            // `w` runs on across vertices because the weights lie in one flat list: counts of 2
            // and 1 give entries 0 and 1 to the first vertex and entry 2 to the second.
            size_t w = 0;
            for (size_t v = 0; v < count; ++v) {
                Vec2 p{0.f};
                for (std::uint32_t k = 0; k < attachment->weightCounts[v]; ++k, ++w) {
                    const MeshWeight& mw = attachment->weights[w];
                    // The sum is not divided by the total weight, so a vertex's weights must add
                    // up to 1: x = 4 at 0.75 and x = 8 at 0.25 give 3 + 2 = 5.
                    p += bones[static_cast<size_t>(mw.bone)].LocalToSkeleton(mw.position) * mw.weight;
                }
                out.vertices.push_back({Apply(transform, p), attachment->uvs[v], tint});
            }
        } else {
            for (size_t v = 0; v < count; ++v)
                out.vertices.push_back({Apply(transform, bone.LocalToSkeleton(attachment->vertices[v])),
                                        attachment->uvs[v], tint});
        }
        // Mesh indices count from 0 within the mesh, so each is shifted by `first`: with first =
        // 10, the triangle 0, 1, 2 becomes 10, 11, 12.
        for (size_t t = 0; t + 2 < attachment->triangles.size(); t += 3)
            out.AddTriangle(first + attachment->triangles[t], first + attachment->triangles[t + 1],
                            first + attachment->triangles[t + 2]);
    }
}

}  // namespace engine
