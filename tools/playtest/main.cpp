// lumiro-playtest: the game on a simulated clock, offscreen, driven by a script. Exit status 0 when every
// line held and nothing logged an error or exception, 1 otherwise, 2 for bad usage.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iostream>

#include <fmt/format.h>

// CLI11's inline code trips GCC 12's null-dereference analysis (a false alarm inside the library).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnull-dereference"
#include <CLI/CLI.hpp>
#pragma GCC diagnostic pop

#include "app/app_settings.h"
#include "commands.h"
#include "engine/host/allocator_settings.h"
#include "playtest.h"
#include "rival_recordings.h"

namespace {

constexpr int Usage = 2;

// Keeps a parse message that spans several lines on one line of stderr: a line break between two
// words becomes a space.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n') c = ' ';
    return text;
}

// Built from Commands(), so a command added to that table appears in --help with its own usage
// text.
std::string ScriptHelp() {
    std::string help = "\nScript lines (# starts a comment; pixels count from the top left):\n";
    for (const playtest::Command& c : playtest::Commands()) help += fmt::format("  {}\n", c.usage);
    return help;
}

}  // namespace

// Goes from the options to the script check and only then to the game, so an unknown option or
// command ends with status 2 before a data folder or window is made. Recording and checking rivals
// branch off before any script is read.
int main(int argc, char** argv) {
    engine::FixLargeAllocationThreshold();
    playtest::PlaytestOptions options;
    CLI::App cli{"Runs the game offscreen on simulated time, driven by a script.", "lumiro-playtest"};
    cli.footer(ScriptHelp());
    cli.add_option(
           "--data-dir", options.game.dataDir,
           "Keep saved data in DIR (and the cache in DIR/cache); by default a fresh temporary folder, "
           "so runs repeat and a player's saves are never touched")
        ->option_text("DIR");
    cli.add_option("--settings", options.game.settingsFile, "Lay this JSON file over the shipped settings")
        ->option_text("FILE");
    cli.add_option("--seed", options.seed, "Seed of the game's and the monkey's random numbers (1)")
        ->option_text("N");
    std::string size;
    cli.add_option("--size", size, "Surface size in pixels (1280x720)")->option_text("WxH");
    // FrameSeconds divides by this number, so 0 has to be refused. The default of 60 gives steps
    // of 1/60 second.
    cli.add_option("--fps", options.fps, "Simulated frames a second (60)")
        ->option_text("N")
        ->check(CLI::Range(1, 1000));
    cli.add_flag("--developer", options.game.developer, "Developer menus and cheats");
    cli.add_flag("--allow-errors", options.allowErrors,
                 "Logged errors do not fail the run (exceptions still do)");
    cli.add_flag("--offline", options.offline, "Report the network as unreachable");
    cli.add_flag("--fake-ads", options.fakeAds,
                 "Rewarded ads are always there, play for one simulated second and are always earned");
    cli.add_option("--failure-screenshot", options.failureScreenshot,
                   "Where to save the screen when a line fails (beside the program)")
        ->option_text("FILE");
    std::vector<std::string> recordLevels;
    cli.add_option(
           "--record-rivals", recordLevels,
           "Remake the rivals' recordings of the level with this id by playing the routes beside its map "
           "(repeatable), and list them in the catalogue")
        ->option_text("LEVEL");
    bool checkRivals = false;
    cli.add_flag("--check-rivals", checkRivals,
                 "Play every route of every level and check that each reaches the finish and that the stored "
                 "recordings are what the routes record");
    cli.add_option("SCRIPT", options.script, "The script file, or - for standard input");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // A request for help also arrives as a ParseError, with exit code 0; cli.exit prints the
        // help and returns that code. Real mistakes go on to the one-line message and status 2.
        if (e.get_exit_code() == 0) return cli.exit(e);
        fmt::print(stderr, "lumiro-playtest: {} (see lumiro-playtest --help)\n", OneLine(e.what()));
        return Usage;
    }
    if (options.script.empty() && recordLevels.empty() && !checkRivals) {
        fmt::print(stderr, "lumiro-playtest: a SCRIPT is required (see lumiro-playtest --help)\n");
        return Usage;
    }
    // Without --size the optional stays unset, and Playtest falls back to the defaults of
    // app::Size. Text that does not parse also gives an unset optional, which is why the test for
    // it stands inside this branch.
    if (!size.empty()) {
        options.game.size = app::ParseSize(size);
        if (!options.game.size) {
            fmt::print(stderr, "lumiro-playtest: --size: expected WIDTHxHEIGHT such as 1280x720, not '{}'\n",
                       size);
            return Usage;
        }
    }

    if (!recordLevels.empty() || checkRivals) {
        try {
            int status = 0;
            if (!recordLevels.empty()) status = playtest::RecordRivals(options, recordLevels);
            // With both options given, the check runs only after a recording without problems, so
            // its result cannot replace a failure status with 0.
            if (checkRivals && status == 0) status = playtest::CheckRivals(options);
            return status;
        } catch (const std::exception& e) {
            fmt::print(stderr, "lumiro-playtest: {}\n", e.what());
            return 1;
        }
    }

    std::vector<playtest::ScriptLine> lines;
    try {
        std::ifstream file;
        if (options.script != "-") {
            file.open(options.script);
            if (!file) {
                fmt::print(stderr, "lumiro-playtest: cannot read the script {}\n", options.script);
                return Usage;
            }
        }
        lines = playtest::ReadScript(options.script == "-" ? std::cin : file);
        // The whole script is checked before the game starts, so a mistake in the last line shows
        // at once and not after a long run. Playtest::Run relies on this: it calls FindCommand
        // again without testing for null. A first word in quotes is refused even when it spells a
        // command.
        for (const playtest::ScriptLine& line : lines) {
            const playtest::Command* command = playtest::FindCommand(line.words[0].text);
            if (!command || line.words[0].quoted)
                throw playtest::ScriptError(line.number,
                                            fmt::format("unknown command '{}'", line.words[0].text));
            command->check(line);
        }
    } catch (const playtest::ScriptError& e) {
        fmt::print(stderr, "lumiro-playtest: {}: {}\n", options.script, e.what());
        return Usage;
    }

    // A run starts from no saved data unless told otherwise.
    std::filesystem::path temporary;
    if (options.game.dataDir.empty()) {
        // mkdtemp replaces the six X characters in this very buffer, so after the call pattern
        // holds the name of the folder that was made.
        std::string pattern = (std::filesystem::temp_directory_path() / "lumiro-playtest-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            fmt::print(stderr, "lumiro-playtest: cannot make a temporary data folder; pass --data-dir DIR\n");
            return 1;
        }
        temporary = pattern;
        options.game.dataDir = pattern;
    }
    // The path is empty when --data-dir was given, and then nothing is removed. This object is
    // declared before run and so is destroyed after it: the game has shut down by the time its
    // folder goes. The error code keeps a failed removal from throwing out of the destructor.
    struct RemoveAtEnd {
        std::filesystem::path path;
        ~RemoveAtEnd() {
            std::error_code ignored;
            if (!path.empty()) std::filesystem::remove_all(path, ignored);
        }
    } removeAtEnd{temporary};

    std::unique_ptr<playtest::Playtest> run;
    try {
        // Must come after dataDir is filled in, because Playtest takes its own copy of the
        // options. A settings mistake counts as bad usage and gives 2, other start failures give
        // 1.
        run = std::make_unique<playtest::Playtest>(options);
    } catch (const app::SettingsError& e) {
        fmt::print(stderr, "lumiro-playtest: {}\n", e.what());
        return Usage;
    } catch (const std::exception& e) {
        fmt::print(stderr, "lumiro-playtest: cannot start the game: {}\n", e.what());
        return 1;
    }
    return run->Run(lines);
}
