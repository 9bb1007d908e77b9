#pragma once

#include "storyrt/foundation/result.hpp"
#include "storyrt/stage/environment.hpp"

namespace storyrt {

/// Writes the streaming manifest of the loaded definitions to "../raw/streaming-assets.xml", from the working folder.
/// The story need not be running. It fails, writing nothing, when the definitions pass the limits that playing sets.
/// A failure is in the log too, as an error.
Result<> generateStreamingData(Environment& environment);

}  // namespace storyrt
