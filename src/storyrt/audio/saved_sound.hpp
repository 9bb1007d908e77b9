#pragma once

#include <string>

#include "storyrt/foundation/result.hpp"
#include "storyrt/foundation/value.hpp"

namespace storyrt {

/// A sound that was playing when the story was saved. An id that is empty stands for none.
struct SavedSound {
    std::string clipId;
    std::string masterClipId;
    std::string emitterId;
    double timePosition = 0;
    double pan = 0;
    double volume = 1;
    double intervalScalar = 1;

    /// The list of its seven fields, in their order.
    Value record() const;
    static Result<SavedSound> read(const Value& record);
};

}  // namespace storyrt
