// --drops-per-minute, alike for every program that lets drops fall by themselves.
#pragma once

#include <optional>
#include <string>

#include "core/cli/option_parser.h"

namespace movra::cli {

inline const Option DropsPerMinuteOption{
    {"drops-per-minute"}, "N", "Let N drops fall a minute on average, 1 to 600 (60 when not given)."};

// The rate given, or none; false, the reason added to err, when the value is no rate.
bool ReadDropsPerMinute(const Arguments& arguments, const std::string& program, std::optional<int>& dropsPerMinute,
                        std::string& err);

}  // namespace movra::cli
