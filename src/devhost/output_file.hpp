#pragma once

#include <string>
#include <string_view>

#include "devhost/names.hpp"

namespace devhost {

/// A regular file that is written from its start. Opening it never waits: a pipe, a device or anything else that is not
/// a regular file is refused.
class OutputFile {
public:
    OutputFile() = default;
    OutputFile(OutputFile&& other) noexcept;
    OutputFile& operator=(OutputFile&&) = delete;
    ~OutputFile();

    /// Creates the file, or empties it. A failure begins with the path.
    Result<> open(const std::string& path);
    bool isOpen() const { return descriptor_ >= 0; }
    /// Writes all of the text. A failure gives the system's reason.
    Result<> write(std::string_view text);
    void close();

private:
    int descriptor_ = -1;
};

}  // namespace devhost
