// --drops-per-minute, alike for every program that lets drops fall by themselves.
#pragma once

#include <optional>
#include <string>

#include "core/cli/option_parser.h"
#include "core/model/model.h"

namespace movra::cli {

// As many drops as the pond can ring at once: each source rings for its
// lifetime (3 s) in one of the ten slots, so more would only be refused.
inline constexpr int MostDropsPerMinute = SourceSlots * 600 / SourceLifetime;  // 600 ticks a minute
static_assert(MostDropsPerMinute == 200);

inline const Option DropsPerMinuteOption{
    {"drops-per-minute"}, "N", "Let N drops fall a minute on average, 1 to 200 (60 when not given)."};

// The rate given, or none; false, the reason added to err, when the value is no rate.
bool ReadDropsPerMinute(const Arguments& arguments, const std::string& program, std::optional<int>& dropsPerMinute,
                        std::string& err);

}  // namespace movra::cli
