/*
 * Turns tutorial JSON into sequence entries and throws a Corvel::DataError at the first value it
 * cannot accept. Load reads the file and passes its text to Parse, which runs ParseList on each of
 * the two top-level lists; ParseList in turn calls ParseStep for each step. A place string grows
 * on the way down, so an error can point at the exact value. Since errors are exceptions, a caller
 * gets either the complete result or none of it.
 */
#include "menus/tutorial/tutorial_sequences_file.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/storage/file_io.h"
#include "foundation/template/data_error.h"

namespace Lumiro::Tutorial {
namespace {

using engine::Json;

// Never returns, so callers may use a value right after its check without an else branch. A
// message reads like "name.json: Level[0].steps[1].target: expected an object name or a list of
// them".
[[noreturn]] void Refuse(std::string_view file, const std::string& place, std::string_view reason) {
    throw Corvel::DataError(fmt::format("{}: {}: {}", file, place, reason));
}

// Integers and fractions both pass, so 1 and 1.0 give the same float; a number in quotes is
// refused.
float Number(const Json& value, std::string_view file, const std::string& place) {
    if (!value.is_number())
        Refuse(file, place, fmt::format("expected a number, found {}", engine::JsonTypeName(value)));
    return value.get<float>();
}

// The array must hold exactly two elements. Each is checked under its own index, so a bad y is
// reported as, for example, "fingerOffset[1]".
engine::Vec2 Pair(const Json& value, std::string_view file, const std::string& place) {
    if (!value.is_array() || value.size() != 2) Refuse(file, place, "expected [x, y]");
    return {Number(value[0], file, place + "[0]"), Number(value[1], file, place + "[1]")};
}

// A missing key gives `fallback`, but a key that is present must hold a real boolean: 0 or "false"
// is refused, not converted.
bool Flag(const Json& step, const char* key, bool fallback, std::string_view file, const std::string& place) {
    const Json* v = engine::FindMember(step, key);
    if (!v) return fallback;
    if (!v->is_boolean()) Refuse(file, place + "." + key, "expected true or false");
    return v->get<bool>();
}

TutorialStepEntry ParseStep(const Json& step, std::string_view file, const std::string& place) {
    if (!step.is_object()) Refuse(file, place, "a step is an object");
    TutorialStepEntry entry;
    entry.id = engine::GetString(step, "id", "");
    // Both forms end up in `targetNames`, with a list keeping its order. An empty list adds no
    // name and so counts as no target in the check below.
    if (const Json* target = engine::FindMember(step, "target")) {
        if (target->is_string()) {
            entry.targetNames.push_back(target->get<std::string>());
        } else if (target->is_array()) {
            for (size_t i = 0; i < target->size(); ++i) {
                if (!(*target)[i].is_string())
                    Refuse(file, fmt::format("{}.target[{}]", place, i), "expected an object name");
                entry.targetNames.push_back((*target)[i].get<std::string>());
            }
        } else {
            Refuse(file, place + ".target", "expected an object name or a list of them");
        }
    }
    entry.optional = Flag(step, "optional", false, file, place);
    // Runs after the target is read because it needs both results: with no name to look up and no
    // id to be resolved by, the step could not get a target from this data.
    if (entry.id.empty() && entry.targetNames.empty())
        Refuse(file, place, "a step needs a \"target\" object name or an \"id\" to be handed a target by");
    entry.blocksInteraction = Flag(step, "blocksInteraction", true, file, place);
    entry.completeOnTouch = Flag(step, "completeOnTouch", false, file, place);
    entry.isSwipeStep = Flag(step, "isSwipeStep", false, file, place);
    // The key's presence sets the flag, so 0 is an explicit delay of no seconds and differs from
    // leaving the key out, which makes the pointer wait for the target to settle.
    if (const Json* v = engine::FindMember(step, "appearDelay")) {
        entry.useAppearDelay = true;
        entry.appearDelay = Number(*v, file, place + ".appearDelay");
        if (entry.appearDelay < 0.f) Refuse(file, place + ".appearDelay", "seconds cannot be negative");
    }
    // An explicit 0 counts as well: the finger then goes above the target at 0 degrees instead of
    // having its side chosen from the target's position.
    if (const Json* v = engine::FindMember(step, "customRotation")) {
        entry.useCustomRotation = true;
        entry.customRotation = Number(*v, file, place + ".customRotation");
    }
    if (const Json* v = engine::FindMember(step, "fingerOffset"))
        entry.fingerOffset = Pair(*v, file, place + ".fingerOffset");
    if (const Json* v = engine::FindMember(step, "swipeDirection"))
        entry.swipeDirection = Pair(*v, file, place + ".swipeDirection");
    if (const Json* v = engine::FindMember(step, "swipeDistance"))
        entry.swipeDistance = Number(*v, file, place + ".swipeDistance");
    if (const Json* v = engine::FindMember(step, "swipeDetectionThreshold"))
        entry.swipeDetectionThreshold = Number(*v, file, place + ".swipeDetectionThreshold");
    if (const Json* v = engine::FindMember(step, "completeOnKeys")) {
        if (!v->is_array()) Refuse(file, place + ".completeOnKeys", "expected a list of key names");
        for (size_t i = 0; i < v->size(); ++i) {
            if (!(*v)[i].is_string())
                Refuse(file, fmt::format("{}.completeOnKeys[{}]", place, i), "expected a key name");
            entry.completeOnKeys.push_back((*v)[i].get<std::string>());
        }
    }
    return entry;
}

// A missing key gives an empty list, so a file may hold only one of the two lists. A key with a
// value of another type is refused.
std::vector<TutorialSequenceEntry> ParseList(const Json& root, const char* key, std::string_view file) {
    std::vector<TutorialSequenceEntry> list;
    const Json* sequences = engine::FindMember(root, key);
    if (!sequences) return list;
    if (!sequences->is_array()) Refuse(file, key, "expected a list of sequences");
    for (size_t i = 0; i < sequences->size(); ++i) {
        const Json& s = (*sequences)[i];
        std::string place = fmt::format("{}[{}]", key, i);
        if (!s.is_object()) Refuse(file, place, "a sequence is an object");
        TutorialSequenceEntry entry;
        entry.name = engine::GetString(s, "name", "");
        // A missing name reads as the empty fallback, so this one check refuses both a missing and
        // an empty name.
        if (entry.name.empty()) Refuse(file, place + ".name", "a sequence needs a name");
        if (const Json* steps = engine::FindMember(s, "steps")) {
            if (!steps->is_array()) Refuse(file, place + ".steps", "expected a list of steps");
            for (size_t j = 0; j < steps->size(); ++j)
                entry.steps.push_back(ParseStep((*steps)[j], file, fmt::format("{}.steps[{}]", place, j)));
        }
        list.push_back(std::move(entry));
    }
    return list;
}

}  // namespace

TutorialSequencesFile TutorialSequencesFile::Parse(std::string_view text, std::string_view fileName) {
    engine::JsonError error;
    std::optional<Json> root = engine::ParseJson(text, &error);
    // The parser's error describes itself and there is no place in the data to name yet, so this
    // does not go through Refuse.
    if (!root) throw Corvel::DataError(fmt::format("{}: {}", fileName, error.Describe()));
    if (!root->is_object())
        Refuse(fileName, "top level", "expected an object with \"MainMenu\" and \"Level\"");
    // The lists are parsed left to right, so with errors in both, the one in "MainMenu" is
    // reported.
    return {ParseList(*root, "MainMenu", fileName), ParseList(*root, "Level", fileName)};
}

TutorialSequencesFile TutorialSequencesFile::Load(const std::filesystem::path& path) {
    auto text = engine::ReadFile(path);
    std::string name = path.filename().string();
    // A failed read throws the same type as bad data, so callers have one error to handle.
    if (!text) throw Corvel::DataError(fmt::format("{}: {}", name, text.Error()));
    return Parse(text.Value(), name);
}

}  // namespace Lumiro::Tutorial
