#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace robustness {

/// How long each loader is fuzzed. By default a short fixed share that every test run repeats;
/// LUMIRO_FUZZ_SECONDS=N runs each loader for N seconds instead, LUMIRO_FUZZ_SEED=N picks another
/// sequence of inputs, and LUMIRO_FUZZ_FINDINGS=DIR keeps each input that broke a loader there (and,
/// before each input, DIR/NAME.last, so that an input that kills the process is kept too).
struct FuzzBudget {
    int iterations = 250;
    double seconds = 0.0;  ///< When above 0, run for this long instead of `iterations`.
    std::uint64_t seed = 1;
    std::filesystem::path findings;

    [[nodiscard]] static FuzzBudget FromEnvironment();
};

/// What a loader made of one damaged input: empty when it answered as it should (loaded, or refused
/// with its own error and a reason), else what went wrong. An exception that escapes the check is a
/// fault too, and so is an input that takes much longer than its size explains (FuzzTarget::slowSeconds).
using FuzzCheck = std::function<std::string(const std::string& input)>;

struct FuzzTarget {
    std::string name;                          ///< Names the findings ("save", "map").
    std::vector<std::string> originals;        ///< Good files to damage, taken in turn.
    std::span<const std::string_view> tokens;  ///< The format's tokens for the mutator.
    FuzzCheck check;
    double slowSeconds = 2.0;  ///< For each megabyte of input, and one more.
};

/// Feeds damaged copies of the target's files to its check for the budget; reports each fault as a
/// test failure that shows the input (at most a few of them a target). Returns the inputs tried.
int Fuzz(const FuzzTarget& target, const FuzzBudget& budget = FuzzBudget::FromEnvironment());

/// The bytes as a C++ string literal, for a table case.
std::string Quoted(std::string_view bytes, size_t limit = 240);

/// The whole file; fails the test when it cannot be read.
std::string ReadSource(const std::filesystem::path& relativeToTheSourceTree);

}  // namespace robustness
