#pragma once

#include "storyrt/foundation/result.hpp"
#include "storyrt/stage/environment.hpp"

namespace storyrt {

/// Writes the streaming manifest of the loaded definitions to "../raw/streaming-assets.xml", from the working folder.
/// The story need not be running. A failure is in the log too.
Result<> generateStreamingData(const Environment& environment);

}  // namespace storyrt
