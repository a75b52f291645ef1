#include "core/cli/rain_seed.h"

namespace movra::cli {

bool ReadRainSeed(const Arguments& arguments, const std::string& program, std::optional<std::uint32_t>& seed,
                  std::string& err) {
    std::optional<long long> value;
    if (!ReadWholeNumber(arguments, program, "rain-seed", 0, 4294967295, value, err)) return false;
    if (value) seed = std::uint32_t(*value);
    return true;
}

}  // namespace movra::cli
