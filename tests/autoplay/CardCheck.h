#pragma once
// Whether an innings' scorecard adds up, as the automatic player checks it after every ball.

#include <cstdint>
#include <string>

struct InningData;

/// The sums every ball must leave true: the total is the batsmen's runs plus the extras and is also
/// the runs the bowlers conceded; the legal balls of the innings are the bowlers' balls; the wickets
/// are the bowlers' wickets plus the run-outs; the batting order is a permutation of the slots.
/// Returns "" when the card adds up, else what does not.
[[nodiscard]] std::string CheckCardSums(const InningData& innings);

/// The batsmen at the crease, as a delivery starts: two different slots, neither of them out.
/// Returns "" when they are, else what is wrong.
[[nodiscard]] std::string CheckBatsmenIn(const InningData& innings, std::int32_t striker,
                                         std::int32_t nonStriker);

/// The card on one line per record, for a failure report.
[[nodiscard]] std::string DescribeCard(const InningData& innings);
