// The zoom the user last chose, kept between runs in the user's settings.
#pragma once

#include <optional>
#include <string>

namespace movra::qt {

// The factor stored, when there is a valid one.
std::optional<int> StoredZoom();
// False when it could not be stored (the settings file cannot be written).
bool StoreZoom(int factor);
// The settings file, for a message.
std::string ZoomSettingFile();

}  // namespace movra::qt
