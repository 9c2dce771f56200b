#pragma once

#include "engine/skeleton/skeleton_json.h"

namespace Lumiro::Skins::testing_support {

// A cat cut down to its looks: one bone, four slots, and part skins that fill them. The fox skin also
// fills the hat slot (its ears), so a hat merged after it shows whether the order holds.
constexpr const char* CatSkeletonFile = R"({
  "name": "cat",
  "bones": [ { "name": "root" } ],
  "slots": [
    { "name": "body", "bone": "root", "attachment": "body" },
    { "name": "hat", "bone": "root", "attachment": "hat" },
    { "name": "face", "bone": "root", "attachment": "face" },
    { "name": "scarf", "bone": "root", "attachment": "scarf" }
  ],
  "skins": [
    { "name": "default", "attachments": { "body": { "body": { "picture": "cat/body" } } } },
    { "name": "Skins/Skins_Fox", "attachments": {
        "body": { "body": { "picture": "fox/body" } },
        "hat": { "hat": { "picture": "fox/ears" } } } },
    { "name": "Skins/Skins_Snow", "attachments": { "body": { "body": { "picture": "snow/body" } } } },
    { "name": "Hat/Hat_Empty", "attachments": {} },
    { "name": "Hat/Cap", "attachments": { "hat": { "hat": { "picture": "hats/cap" } } } },
    { "name": "Hat/Crown", "attachments": { "hat": { "hat": { "picture": "hats/crown" } } } },
    { "name": "Face/Face_Empty", "attachments": {} },
    { "name": "Face/Smile", "attachments": { "face": { "face": { "picture": "faces/smile" } } } },
    { "name": "Body/Empty", "attachments": {} },
    { "name": "Body/Scarf", "attachments": { "scarf": { "scarf": { "picture": "body/scarf" } } } }
  ]
})";

inline engine::SkeletonDataRef CatSkeleton() {
    return engine::ParseSkeletonData(CatSkeletonFile, "cat.skeleton.json");
}

}  // namespace Lumiro::Skins::testing_support
