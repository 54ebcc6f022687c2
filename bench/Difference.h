#pragma once
// How a benchmark tells where its reference shows other texts than the code it
// is measured against: the error that keeps an unfair pair from being timed.

#include <QStringList>

#include <string>

namespace bench {

// "<what> differs: the reference's "a|b", <whose> "c|d"" when `reference` and
// `theirs` differ; empty when they are the same.
std::string textsDifference(const std::string& what, const QStringList& reference, const std::string& whose,
                            const QStringList& theirs);

}  // namespace bench
