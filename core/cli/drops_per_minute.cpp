#include "core/cli/drops_per_minute.h"

#include "core/cli/messages.h"

namespace movra::cli {

bool ReadDropsPerMinute(const Arguments& arguments, const std::string& program, std::optional<int>& dropsPerMinute,
                        std::string& err) {
    if (!arguments.IsSet("drops-per-minute")) return true;
    // 600 a minute is a drop every tick.
    const std::optional<long long> value = WholeNumber(arguments.Value("drops-per-minute"), 1, 600);
    if (!value) {
        err += UsageMessage(program, "--drops-per-minute must be a whole number from 1 to 600.");
        return false;
    }
    dropsPerMinute = int(*value);
    return true;
}

}  // namespace movra::cli
