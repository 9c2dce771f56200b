#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/skeleton/attachment.h"

namespace engine {

/// A named set of attachments, each filed under a slot and a name: the slot shows the attachment of
/// its current attachment name from the skeleton's skin, else from the data's "default" skin.
///
/// Looks are assembled from part skins ("Hat/Hat_Cap", "Face/Smile"): AddSkin copies another skin's
/// entries over this one's, so for the same slot and name a later part replaces an earlier one.
class Skin {
public:
    struct Entry {
        int slot = 0;
        std::string name;
        AttachmentRef attachment;
    };

    explicit Skin(std::string name) : name(std::move(name)) {}

    [[nodiscard]] const std::string& Name() const { return name; }

    void SetAttachment(int slot, std::string attachmentName, AttachmentRef attachment);
    void RemoveAttachment(int slot, std::string_view attachmentName);
    /// The attachment filed under this slot and name, or null.
    [[nodiscard]] AttachmentRef GetAttachment(int slot, std::string_view attachmentName) const;
    /// Copies every entry of `other` into this skin, replacing entries of the same slot and name.
    void AddSkin(const Skin& other);
    /// Every entry, by slot and then by name.
    [[nodiscard]] std::vector<Entry> Entries() const;
    [[nodiscard]] size_t Size() const { return attachments.size(); }
    [[nodiscard]] bool Empty() const { return attachments.empty(); }

private:
    std::string name;
    std::map<std::pair<int, std::string>, AttachmentRef, std::less<>> attachments;
};

using SkinRef = std::shared_ptr<Skin>;

}  // namespace engine
