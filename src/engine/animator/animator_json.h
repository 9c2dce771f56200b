#pragma once

// The animator file format: clips, parameters, states and transitions of one controller in one JSON
// object. Times are seconds; members not listed here are refused.
//
//   {
//     "clips": [
//       { "name": "open", "length": 0.5, "loop": false,
//         "curves": [ { "path": "Lid", "property": "rotation", "interpolation": "linear",
//                       "keys": [ [0, 0], [0.3, 80] ] } ],           [time, value]; or objects
//                                                                     { "time", "value", "in", "out" }
//         "flags":  [ { "path": "", "property": "collider.enabled", "keys": [ [0, true], [0.2, false] ] } ],
//         "texts":  [ { "path": "Lamp", "property": "sprite", "keys": [ [0, "objects/lamp_on"] ] } ],
//         "events": [ { "time": 0.3, "function": "PlaySound", "string": "lid", "float": 0, "int": 0 } ] }
//     ],
//     "parameters": { "isOpen": "bool", "close": "trigger", "speed": "float", "hits": "int" },
//     "states": [ { "name": "Closed" }, { "name": "Open", "clip": "open", "speed": 1 } ],
//     "default": "Closed",                                            optional: the first state
//     "transitions": [
//       { "from": "Closed", "to": "Open", "conditions": [ { "parameter": "isOpen" } ] },
//       { "from": "*", "to": "Closed", "conditions": [ { "parameter": "close" } ] },
//       { "from": "Open", "to": "Closed", "exitTime": 1,
//         "conditions": [ { "parameter": "speed", "less": 0.5 } ] }
//     ]
//   }
//
// "interpolation" is "linear" (the default), "smooth" (flat at each key) or "step"; keys given as
// objects keep their own tangents. A condition with no test requires a bool or trigger to be set;
// { "is": false } requires a bool to be clear; "greater", "less", "equals" and "notEqual" compare
// numbers. "from": "*" is any state; "toSelf": true lets it restart the current state.

#include <string>
#include <string_view>

#include "engine/animator/animator_controller.h"
#include "engine/core/data_reader.h"

namespace engine {

/// Reads a controller from its JSON text; throws DataFileError naming `file`, the place and the reason.
[[nodiscard]] AnimatorControllerRef ParseAnimatorController(std::string_view text, const std::string& file);
/// Reads an animator file; throws DataFileError (also when the file cannot be read).
[[nodiscard]] AnimatorControllerRef LoadAnimatorController(const std::string& path);

}  // namespace engine
