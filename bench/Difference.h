#pragma once
// How a benchmark tells where its reference reads or shows other work than the
// code it is measured against: the error that keeps an unfair pair from being
// timed.

#include "bench/BareSqlite.h"
#include "bench/LoadStatements.h"

#include <QStringList>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace bench {

// "<what> differs: the reference's "a|b", <whose> "c|d"" when `reference` and
// `theirs` differ; empty when they are the same.
std::string textsDifference(const std::string& what, const QStringList& reference, const std::string& whose,
                            const QStringList& theirs);

// Where the bare read's `columns` differ from what `load` returns from the
// installation in `folder`: their names, how many rows they hold, or the
// middle row's values as text; empty when they are the same.
std::string readDifference(const bare::Columns& columns, const std::filesystem::path& folder, loads::Load load);

// Where the bare reads (`reads`, one a statement, in their order) differ from
// the loads a window's load calls (`loads`, in its order): how many there are,
// or a statement's read as readDifference tells it; empty when they are the same.
std::string readsDifference(const std::vector<bare::Columns>& reads, const std::filesystem::path& folder,
                            const std::vector<loads::Load>& loads);

// What the loads step and read: one statement each, and the rows they return.
bare::Work loadsWork(const std::filesystem::path& folder, const std::vector<loads::Load>& loads);

// Where what a timed round of the reference did (`reference`, its bare reads)
// differs from the work of the code it is measured against (`theirs`, told as
// `whose`): the statements stepped or the rows read; empty when they are the same.
std::string workDifference(const bare::Work& reference, const std::string& whose, const bare::Work& theirs);

// After a timed round of a reference: whether its bare reads since `before`
// did the work `theirs` does; when not, the benchmark's error says what
// differs. `before` (IN/OUT) moves on to now, for the next round.
bool roundHeldTo(benchmark::State& state, bare::Work& before, const std::string& whose, const bare::Work& theirs);

}  // namespace bench
