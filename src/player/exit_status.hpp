#pragma once

namespace player {

enum class ExitStatus {
    Success = 0,
    /// The package or an input file cannot be loaded, an output file cannot be written, or a task failed.
    Failure = 1,
    WrongUsage = 2,
};

}  // namespace player
