#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace bench {

/// The bench program's own options (the rest go to the benchmark library).
struct BenchOptions {
    std::vector<std::string> levels;  ///< Catalogue ids of the levels raced.
    int route = 1;                    ///< The stored route that steers the cat (from 1).
    int copies = 4;                   ///< How many times as long the long level is.
    int races = 3;                    ///< Races (or screen visits) a measure is taken over.
    /// When set, the drawn race writes a picture of every tenth second into this folder (drawn-NNNN.png,
    /// by frame), to compare the look before and after a change of the renderer.
    std::string shotsDir;
    /// The drawn race lists its draw calls by cause (shader, texture, blending, stencil, clip): how many
    /// a frame has of each, on average, and the calls of a frame with the median count in order.
    bool listCalls = false;
};

/// What one measure hands the next: the long level is compared with the level's own race.
struct BenchResults {
    double raceMedianMs = 0.0;
    std::size_t raceFrames = 0;
};

/// Registers the race, long level, undrawn, drawn and screen measures; `results` must outlive the run.
void RegisterRaceBenchmarks(const BenchOptions& options, BenchResults& results);

}  // namespace bench
