#pragma once

#include "devhost/names.hpp"

namespace devhost {

/// All that the stand-in knows of a sound file: a WAV file, or the description `{"seconds": 2.5}`.
struct Recording {
    /// The start of a WAV file is enough.
    static Result<Recording> parse(std::string_view bytes);

    double milliseconds = 10000;
};

}  // namespace devhost
