#pragma once

#include <map>
#include <string>

#include "devhost/names.hpp"
#include "storyrt/foundation/log.hpp"
#include "storyrt/host/platform.hpp"

namespace devhost {

/// Platform settings by name, as text: "true", "false" and numbers are read as such. A flag is on unless it is false.
///
/// `loadFile` is by default a name without a save, and false takes it away. `stats` turns the statistics service on.
/// Names that the engine does not know are there for definition modules.
using Settings = std::map<std::string, std::string>;

/// The record that definition modules know as `Platform`: the defaults, and the settings over them.
Value platformRecord(const Settings& settings, const std::string& packageFolder);

/// A number given as other text is the default, and a warning.
host::Platform toPlatform(const Value& record, storyrt::LogSink& log);

}  // namespace devhost
