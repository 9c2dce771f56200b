#pragma once

#include <string>
#include <vector>

#include "playtest.h"

namespace playtest {

/// `--record-rivals LEVEL` and `--check-rivals`: plays the routes stored beside the levels' maps in the
/// real game, each route in a fresh game on its own fresh data folder at the playtest's frame rate, so
/// that the same routes always give the same recordings. Recording writes the level's files and the
/// catalogue's list; checking plays every level of the pack (the guided one too, when it has routes)
/// and compares. Prints a line a route and every problem; returns the exit status (0 when all is well).
int RecordRivals(const PlaytestOptions& options, const std::vector<std::string>& levelIds);
int CheckRivals(const PlaytestOptions& options);

}  // namespace playtest
