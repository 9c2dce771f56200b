/*
 * Feeds damaged copies of good files to a target's check until the budget of time or inputs runs
 * out, and turns whatever goes wrong into test failures. Fuzz draws each input from a Mutator
 * seeded by the budget and the target's name, then judges the check by its returned text, an
 * escaped exception or the time it took. With a findings folder in the budget, the input is on
 * disk before the check sees it, so even a crash of the whole process leaves it behind.
 */
#include "loader_fuzz.h"

#include <gtest/gtest.h>

#include <cxxabi.h>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <typeinfo>

#include <fmt/format.h>

#include "mutator.h"

namespace robustness {

namespace fs = std::filesystem;

namespace {

std::string TypeName(const std::exception& e) {
    int status = 0;
    // The demangler hands back a malloc'd buffer, hence std::free as the deleter. If it fails, the
    // mangled name is reported instead.
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(typeid(e).name());
}

void Keep(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

FuzzBudget FuzzBudget::FromEnvironment() {
    FuzzBudget budget;
    // Text that is no number reads as 0, which leaves the run counted by `iterations`.
    if (const char* s = std::getenv("LUMIRO_FUZZ_SECONDS")) budget.seconds = std::atof(s);
    if (const char* s = std::getenv("LUMIRO_FUZZ_SEED")) budget.seed = std::strtoull(s, nullptr, 10);
    if (const char* s = std::getenv("LUMIRO_FUZZ_FINDINGS")) {
        budget.findings = s;
        std::error_code ignored;
        // The error_code overload does not throw, so a folder that cannot be made does not stop
        // the fuzzing.
        fs::create_directories(budget.findings, ignored);
    }
    return budget;
}

std::string Quoted(std::string_view bytes, size_t limit) {
    std::string out = "\"";
    for (size_t i = 0; i < bytes.size() && i < limit; ++i) {
        // Where char is signed, bytes from 0x80 up would be negative and print as a wrong hex
        // value.
        auto c = static_cast<unsigned char>(bytes[i]);
        if (c == '"' || c == '\\')
            out += fmt::format("\\{}", static_cast<char>(c));
        else if (c == '\n')
            out += "\\n";
        else if (c < 0x20 || c >= 0x7f)
            out += fmt::format("\\x{:02x}\"\"", c);  // closed, so that a hex digit after it stays text
        else
            out += static_cast<char>(c);
    }
    out += '"';
    if (bytes.size() > limit) out += fmt::format(" ... ({} bytes)", bytes.size());
    return out;
}

std::string ReadSource(const fs::path& relative) {
    std::ifstream in(fs::path(LUMIRO_SOURCE_DIR) / relative, std::ios::binary);
    EXPECT_TRUE(in) << relative;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int Fuzz(const FuzzTarget& target, const FuzzBudget& budget) {
    constexpr int maxReported = 5;
    using Clock = std::chrono::steady_clock;
    if (target.originals.empty()) {
        ADD_FAILURE() << target.name << ": no files to damage";
        return 0;
    }
    // The name's hash gives targets with the same budget seed sequences of their own; the unsigned
    // arithmetic may wrap.
    Mutator mutator(budget.seed * 0x9e3779b97f4a7c15ull + std::hash<std::string>{}(target.name),
                    target.tokens);
    const auto start = Clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    int tried = 0, faults = 0;
    for (; budget.seconds > 0 ? elapsed() < budget.seconds : tried < budget.iterations; ++tried) {
        const std::string& original = target.originals[static_cast<size_t>(tried) % target.originals.size()];
        std::string input = mutator.Mutate(original);
        if (!budget.findings.empty()) Keep(budget.findings / (target.name + ".last"), input);

        std::string fault;
        const auto before = Clock::now();
        try {
            fault = target.check(input);
        } catch (const std::exception& e) {
            fault = fmt::format("{} escaped: {}", TypeName(e), e.what());
        } catch (...) {
            fault = "something that is no std::exception escaped";
        }
        const double took = std::chrono::duration<double>(Clock::now() - before).count();
        // A hang, not a large input: a damage may make the file megabytes long.
        const double allowed = target.slowSeconds * (1.0 + static_cast<double>(input.size()) / (1 << 20));
        if (fault.empty() && took > allowed)
            fault = fmt::format("took {:.1f} s (more than {:.1f} s)", took, allowed);
        if (fault.empty()) continue;

        ++faults;
        // Target "save" with seed 1 and input 17 gives save-1-17.bin. Faults past maxReported are
        // still kept here, though no longer shown one by one.
        if (!budget.findings.empty())
            Keep(budget.findings / fmt::format("{}-{}-{}.bin", target.name, budget.seed, tried), input);
        if (faults <= maxReported)
            ADD_FAILURE() << target.name << " input " << tried << " (seed " << budget.seed << "): " << fault
                          << "\n  input: " << Quoted(input);
    }
    if (faults > maxReported) ADD_FAILURE() << target.name << ": " << faults << " faults in all";
    if (budget.seconds > 0)
        std::printf("%s: %d damaged inputs in %.0f s, %d faults\n", target.name.c_str(), tried, elapsed(),
                    faults);
    return tried;
}

}  // namespace robustness
