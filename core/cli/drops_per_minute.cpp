#include "core/cli/drops_per_minute.h"

namespace movra::cli {

bool ReadDropsPerMinute(const Arguments& arguments, const std::string& program, std::optional<int>& dropsPerMinute,
                        std::string& err) {
    std::optional<long long> value;
    if (!ReadWholeNumber(arguments, program, "drops-per-minute", 1, MostDropsPerMinute, value, err)) return false;
    if (value) dropsPerMinute = int(*value);
    return true;
}

}  // namespace movra::cli
