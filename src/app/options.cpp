/*
 * Turns the command line into either options to run with or an exit code and text to print. CLI11
 * does the parsing and reports its outcomes by exceptions, which are caught here and turned into
 * fields of the result. Checks that CLI11 is not asked to make, the size's format and an empty
 * data folder, follow once parsing has succeeded.
 */
#include "app/options.h"

// CLI11's inline code trips GCC 12's null-dereference analysis (a false alarm inside the library).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnull-dereference"
#include <CLI/CLI.hpp>
#pragma GCC diagnostic pop
#include <charconv>

#include <fmt/format.h>

namespace app {
namespace {

// Keeps an error on one line: "a\r\nb\n" becomes "a", two spaces and "b", with the trailing space
// trimmed.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

}  // namespace

std::string_view Version() {
    return LUMIRO_VERSION;
}

std::optional<Size> ParseSize(std::string_view text) {
    // Splits at the first x, so "1x2x3" leaves "2x3" as the height, which the number check
    // refuses.
    size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    auto number = [](std::string_view s) -> std::optional<int> {
        int value = 0;
        auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
        // The whole piece must be digits: from_chars stops at the first other character, and
        // overflow sets the error. A minus sign does parse, but the range check below refuses the
        // result.
        if (s.empty() || error != std::errc{} || end != s.data() + s.size()) return std::nullopt;
        return value;
    };
    auto w = number(text.substr(0, x));
    auto h = number(text.substr(x + 1));
    // Both limits are inclusive: 160x90 and 8192x8192 pass, 159x90 does not. The tests for missing
    // numbers come first so that the dereferences are valid.
    if (!w || !h || *w < 160 || *h < 90 || *w > 8192 || *h > 8192) return std::nullopt;
    return Size{*w, *h};
}

ParsedOptions ParseOptions(int argc, const char* const* argv) {
    ParsedOptions result;
    Options& o = result.options;
    CLI::App cli{"Lumiro: a cat races five rivals through rooms full of hazards.", "lumiro"};
    cli.set_version_flag("--version", std::string(Version()));
    // CLI11 keeps references to the fields of o and writes them during parse, so result must stay
    // alive until then.
    cli.add_option("--data-dir", o.dataDir, "Keep saved data in DIR (and the cache in DIR/cache)")
        ->option_text("DIR");
    cli.add_option("--settings", o.settingsFile, "Lay this JSON file over the shipped settings")
        ->option_text("FILE");
    std::string size;
    cli.add_option("--size", size, "Window size in pixels, such as 1280x720")->option_text("WxH");
    cli.add_flag("--fullscreen", o.fullscreen, "Fill the screen");
    cli.add_flag("--developer", o.developer, "Developer menus and cheats");

    std::string program = "lumiro";
    try {
        // Help and version arrive as exceptions derived from ParseError, so their handlers must
        // stand before the general one, or they would end as errors with code 2.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        result.out = cli.help();
        result.exitCode = 0;
        return result;
    } catch (const CLI::CallForVersion&) {
        result.out = fmt::format("{} {}\n", program, Version());
        result.exitCode = 0;
        return result;
    } catch (const CLI::ParseError& e) {
        result.error = fmt::format("{}: {} (see {} --help)", program, OneLine(e.what()), program);
        result.exitCode = 2;
        return result;
    }
    if (!size.empty()) {
        o.size = ParseSize(size);
        if (!o.size) {
            result.error = fmt::format(
                "{}: --size: expected WIDTHxHEIGHT between 160x90 and 8192x8192, such as 1280x720, not '{}'",
                program, size);
            result.exitCode = 2;
        }
    }
    // The count tells an empty name that was given from an option left out, which is valid. If the
    // size was bad too, this message replaces the earlier one.
    if (o.dataDir.empty() && cli.count("--data-dir")) {
        result.error = fmt::format("{}: --data-dir: the folder name is empty", program);
        result.exitCode = 2;
    }
    return result;
}

}  // namespace app
