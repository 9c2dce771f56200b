#pragma once

#include <span>
#include <string_view>

#include "script.h"

namespace playtest {

class Playtest;

/// One kind of script line. `check` runs when the script is read (a bad line is bad usage, exit 2,
/// before anything runs); `run` throws LineFailed when the line does not hold.
struct Command {
    std::string_view name;
    std::string_view usage;
    void (*check)(const ScriptLine& line);
    void (*run)(Playtest& playtest, const ScriptLine& line);
};

/// Every command, in the order `--help` lists them.
std::span<const Command> Commands();
/// nullptr for an unknown name.
const Command* FindCommand(std::string_view name);

}  // namespace playtest
