/*
 * Puts routes into words and finds them by name or by file. RouteStep::Describe builds on
 * RouteCondition::Describe, so a step reads as one phrase, for example "run right until x 12.5,
 * grounded". None of these functions changes its object, and FileBeside works on the path alone
 * without looking at the disk.
 */
#include "gameplay/level/routes/route.h"

#include <fmt/format.h>

namespace Lumiro::LevelManagement {

namespace {

std::string Number(float value) {
    return fmt::format("{}", value);
}

}  // namespace

// near comes before object, and a name used for both is listed twice.
std::vector<std::string> RouteCondition::ObjectNames() const {
    std::vector<std::string> names;
    if (!near.empty()) names.push_back(near);
    if (!object.empty()) names.push_back(object);
    return names;
}

std::string RouteCondition::Describe() const {
    std::vector<std::string> parts;
    // With object "lift" and xBelow 14.5 the text is "lift x below 14.5"; a position without a
    // name is the cat's.
    std::string subject = object.empty() ? "" : object + " ";
    if (x) parts.push_back(subject + "x " + Number(*x));
    if (xAbove) parts.push_back(subject + "x above " + Number(*xAbove));
    if (xBelow) parts.push_back(subject + "x below " + Number(*xBelow));
    if (yAbove) parts.push_back(subject + "y above " + Number(*yAbove));
    if (yBelow) parts.push_back(subject + "y below " + Number(*yBelow));
    // The outer test asks whether the flag was given, the inner one its value: unset adds nothing,
    // false adds "in the air".
    if (grounded) parts.push_back(*grounded ? "grounded" : "in the air");
    if (dead) parts.push_back(*dead ? "dead" : "alive");
    if (!near.empty()) parts.push_back(fmt::format("{} within {}", near, Number(within)));
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
    return text;
}

std::string RouteStep::Describe() const {
    std::string until = condition ? condition->Describe() : "";
    switch (kind) {
        case Kind::Run: {
            std::string_view way = direction < 0 ? "left" : direction > 0 ? "right" : "none";
            if (until.empty()) return fmt::format("run {}", way);
            return fmt::format("run {} until {}", way, until);
        }
        case Kind::Jump:
            return fmt::format("jump {} s", Number(seconds));
        case Kind::JumpWhen:
            return fmt::format("jump {} s when {}", Number(seconds), until);
        case Kind::Wait:
            return fmt::format("wait until {}", until);
        case Kind::WaitFor:
            return fmt::format("wait {} s", Number(seconds));
    }
    return "?";
}

std::string_view RouteSkillName(RouteSkill skill) {
    switch (skill) {
        case RouteSkill::Clean:
            return "clean";
        case RouteSkill::Hesitant:
            return "hesitant";
        case RouteSkill::Sloppy:
            return "sloppy";
    }
    return "?";
}

// The pointer refers into routes, so it is valid only until that vector is changed or destroyed.
const Route* LevelRoutes::Find(std::string_view name) const {
    for (const Route& route : routes)
        if (route.name == name) return &route;
    return nullptr;
}

std::filesystem::path LevelRoutes::FileBeside(const std::filesystem::path& map) {
    std::filesystem::path file = map;
    file.replace_extension(".routes.json");
    return file;
}

}  // namespace Lumiro::LevelManagement
