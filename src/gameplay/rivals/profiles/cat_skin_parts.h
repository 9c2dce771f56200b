#pragma once

#include <array>
#include <string>

namespace Lumiro {

/// The four part skins a cat's look is combined from, as the skeleton names them. A figure combines
/// them, in the order of PartNames, into one skin named "Combined_Skin"; names the skeleton lacks are
/// skipped there.
struct CatSkinParts {
    static constexpr const char* DefaultSkin = "Skins/Skins_Fox";
    static constexpr const char* DefaultHat = "Hat/Hat_Empty";
    static constexpr const char* DefaultFace = "Face/Face_Empty";
    static constexpr const char* DefaultBody = "Body/Empty";

    std::string skin = DefaultSkin;  ///< The whole-body look.
    std::string hat = DefaultHat;
    std::string face = DefaultFace;
    std::string body = DefaultBody;  ///< Worn on the body.

    /// Skin, hat, face, body: the order they are combined in.
    [[nodiscard]] std::array<std::string, 4> PartNames() const { return {skin, hat, face, body}; }

    friend bool operator==(const CatSkinParts&, const CatSkinParts&) = default;
};

}  // namespace Lumiro
