#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace robustness {

/// One run of the playtest tool (beside the test program) on a script, as the journeys run it.
struct PlaytestRun {
    int status = -1;  ///< The exit status; 128 + N when killed by signal N.
    std::string out, err;
};

/// Runs `script` (the text of a script) with `dataDir` as the data folder; `arguments` go before
/// the script (such as "--seed 3 --fps 30").
PlaytestRun RunPlaytest(const std::filesystem::path& dataDir, const std::string& script,
                        const std::string& arguments = "");

/// Every line of `out` that is one JSON object starting with `"key"`, parsed, in order.
std::vector<nlohmann::json> JsonLines(const std::string& out, const std::string& key);

/// A player back after the first race, the guides, the rating prompt and the nickname popup; with
/// `noInterstitials` the data folder's remote configuration switches full-screen ads off.
void PrepareReturningPlayer(const std::filesystem::path& dataDir, bool noInterstitials);

/// The balances of the save in `dataDir` ("Soft", "Hard", "Stars"); fails the test when the save
/// cannot be read.
std::vector<std::pair<std::string, long long>> SavedBalances(const std::filesystem::path& dataDir);

}  // namespace robustness
