/*
 * Runs the playtest tool as a separate process and reads back what it left: exit status, output,
 * and the save in the data folder. PrepareReturningPlayer, when used, must come before
 * RunPlaytest, and SavedBalances needs a save to be there already. The script and the captured
 * output lie in the data folder's parent, so a second run there overwrites those of the first.
 */
#include "playtest_runner.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/storage/file_io.h"
#include "engine/storage/preferences.h"

namespace robustness {

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

PlaytestRun RunPlaytest(const fs::path& dataDir, const std::string& script, const std::string& arguments) {
    fs::path tool = fs::read_symlink("/proc/self/exe").parent_path() / "lumiro-playtest";
    fs::path work = dataDir.parent_path();
    fs::path scriptFile = work / "robustness.play";
    // The temporary stream closes at the end of this statement, so the script is fully written
    // before the tool starts.
    std::ofstream(scriptFile) << script;
    // `arguments` goes in unquoted so that the shell splits "--seed 7" into two words.
    std::string command =
        fmt::format("'{}' --data-dir '{}' --failure-screenshot '{}' {} '{}' >'{}' 2>'{}' </dev/null",
                    tool.string(), dataDir.string(), (work / "failure.png").string(), arguments,
                    scriptFile.string(), (work / "out.txt").string(), (work / "err.txt").string());
    int status = std::system(command.c_str());
    PlaytestRun run;
    // A tool killed by signal 11 gives 139, whether the shell reports it or is itself the process
    // that died.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.out = Read(work / "out.txt");
    run.err = Read(work / "err.txt");
    return run;
}

std::vector<nlohmann::json> JsonLines(const std::string& out, const std::string& key) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(out);
    const std::string start = "{\"" + key + "\"";
    for (std::string line; std::getline(in, line);)
        if (line.rfind(start, 0) == 0) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

void PrepareReturningPlayer(const fs::path& dataDir, bool noInterstitials) {
    fs::create_directories(dataDir);
    engine::Preferences preferences(dataDir / engine::Preferences::FileName);
    for (const char* key : {"GuideLevelComplete", "PlayerFinishedFirstLevel", "MainMenuGuideComplete",
                            "RatePopupShown", "PlayerChooseNickname"})
        preferences.SetInt(key, 1);
    ASSERT_TRUE(preferences.Save());
    if (!noInterstitials) return;
    std::string text = Read(fs::path(LUMIRO_SOURCE_DIR) / "assets" / "data" / "remote_config.json");
    const std::string from = "\"disabel_interstitial\": false";
    auto at = text.find(from);
    // Without this check a change in the file's wording would leave the ads on unnoticed.
    ASSERT_NE(at, std::string::npos) << "the shipped remote configuration has no interstitial switch";
    text.replace(at, from.size(), "\"disabel_interstitial\": true");
    std::ofstream(dataDir / "remote_config.json") << text;
}

std::vector<std::pair<std::string, long long>> SavedBalances(const fs::path& dataDir) {
    std::vector<std::pair<std::string, long long>> balances;
    auto text = engine::ReadFile(dataDir / "storage.json");
    EXPECT_TRUE(text) << text.Error();
    if (!text) return balances;
    // With exceptions off, broken JSON gives a discarded value, which is no object and fails the
    // check below.
    auto save = nlohmann::json::parse(*text, nullptr, false);
    EXPECT_TRUE(save.is_object()) << *text;
    if (!save.is_object()) return balances;
    // A missing section becomes null and yields no items, so the check after the loop reports it.
    for (const auto& [name, value] : save["Currency"]["container"].items())
        balances.emplace_back(name, value.get<long long>());
    EXPECT_FALSE(balances.empty()) << *text;
    return balances;
}

}  // namespace robustness
