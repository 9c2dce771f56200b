#pragma once

// The skeleton file format: one JSON object per character, usually "<name>.skeleton.json" beside its
// pictures. Units are world units and degrees (counter-clockwise); colours are "RRGGBB" or "RRGGBBAA".
// Members not listed here are refused, so that a misspelt key is found at load. docs/skeleton-format.md
// has an example.
//
//   {
//     "name": "cat",                                         optional
//     "bones": [                                             parents before children; the first is the root
//       { "name": "root" },
//       { "name": "body", "parent": "root", "length": 0.6,
//         "x": 0, "y": 0.5, "rotation": 90, "scaleX": 1, "scaleY": 1 }      all optional but name
//     ],
//     "slots": [                                             in setup draw order, back first
//       { "name": "body", "bone": "body", "color": "ffffffff",
//         "attachment": "body", "blend": "normal" }         blend: normal, additive or multiply
//     ],
//     "skins": [                                             "default" is the fallback of every skin;
//       { "name": "default",                                 part skins are named "Category/Name"
//         "attachments": {
//           "body": {                                        slot name
//             "body": { "picture": "cat/body",               attachment name; picture defaults to it
//                       "x": 0, "y": 0, "rotation": 0, "width": 1.2, "height": 0.8,
//                       "scaleX": 1, "scaleY": 1, "color": "ffffffff" },
//             "tail": { "type": "mesh", "picture": "cat/tail",
//                       "uvs": [u0, v0, u1, v1, ...],         picture fractions from its bottom left
//                       "triangles": [0, 1, 2, ...],
//                       "vertices": [x0, y0, x1, y1, ...] }   in the slot bone's space; or weighted:
//                       "vertices": [ [ { "bone": "a", "x": 0, "y": 0, "weight": 0.5 }, ... ], ... ]
//           } } }
//     ],
//     "events": { "footstep": { "int": 0, "float": 0, "string": "" } },   defaults of keyed events
//     "animations": {
//       "run": {
//         "duration": 0.8,                                   optional; at least the last key's time
//         "bones": { "body": {
//           "rotate":    [ { "time": 0, "value": 0, "curve": "linear" } ],  degrees added to setup
//           "translate": [ { "time": 0, "x": 0, "y": 0 } ],                  added to setup
//           "scale":     [ { "time": 0, "x": 1, "y": 1 } ] } },              multiplying setup
//         "slots": { "body": {
//           "color":      [ { "time": 0, "color": "ffffff80" } ],
//           "attachment": [ { "time": 0.4, "name": "body-blink" }, { "time": 0.5, "name": null } ] } },
//         "drawOrder": [ { "time": 0.2, "order": ["tail", "body", ...] },    every slot, back first;
//                        { "time": 0.6 } ],                                  no order: the setup order
//         "events": [ { "time": 0.25, "name": "footstep", "int": 1, "float": 0.5, "string": "left" } ]
//       } }
//   }
//
// A key's "curve" shapes the way to the next key: "linear" (the default), "stepped" (hold), or
// [cx1, cy1, cx2, cy2], a cubic Bezier from (0, 0) to (1, 1) in fractions of the segment's time and
// value, with cx1 and cx2 in [0, 1]. Keys of a timeline must not go back in time.

#include <string>
#include <string_view>

#include "engine/core/data_reader.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {

/// Reads skeleton data from its JSON text; throws DataFileError naming `file`, the place and the reason.
[[nodiscard]] SkeletonDataRef ParseSkeletonData(std::string_view text, const std::string& file);
/// Reads a skeleton file; throws DataFileError (also when the file cannot be read).
[[nodiscard]] SkeletonDataRef LoadSkeletonData(const std::string& path);

}  // namespace engine
