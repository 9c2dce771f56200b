/*
 * Keeps attachments in an ordered map keyed by slot and name, which setting, merging, lookup and
 * listing share, and works out the corner points of a region attachment.
 */
#include "engine/skeleton/skin.h"

#include <cmath>

namespace engine {

void Attachment::RegionCorners(Vec2 (&out)[4]) const {
    Vec2 half = size * scale * 0.5f;
    const Vec2 local[4] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
    // Rotation acts about the region's own centre, before the offset moves it. Size (2, 1), scale
    // 1, no rotation and offset (5, 0) give corners from (4, -0.5) round to (4, 0.5).
    for (int i = 0; i < 4; ++i) out[i] = offset + Rotate(local[i], rotation);
}

void Skin::SetAttachment(int slot, std::string attachmentName, AttachmentRef attachment) {
    attachments[{slot, std::move(attachmentName)}] = std::move(attachment);
}

void Skin::RemoveAttachment(int slot, std::string_view attachmentName) {
    auto it = attachments.find(std::pair<int, std::string>(slot, std::string(attachmentName)));
    if (it != attachments.end()) attachments.erase(it);
}

AttachmentRef Skin::GetAttachment(int slot, std::string_view attachmentName) const {
    auto it = attachments.find(std::pair<int, std::string>(slot, std::string(attachmentName)));
    return it == attachments.end() ? nullptr : it->second;
}

void Skin::AddSkin(const Skin& other) {
    // Passing this skin itself changes nothing: the keys already exist, so nothing is inserted
    // during the loop.
    for (const auto& [key, attachment] : other.attachments) attachments[key] = attachment;
}

std::vector<Skin::Entry> Skin::Entries() const {
    std::vector<Entry> out;
    out.reserve(attachments.size());
    for (const auto& [key, attachment] : attachments) out.push_back({key.first, key.second, attachment});
    return out;
}

}  // namespace engine
