/*
 * Finds how long a sound lasts. Bytes that start with "RIFF" are walked chunk by chunk as a WAV
 * file, and anything else is read as a JSON description.
 */
#include "devhost/assets/recording.hpp"

#include "devhost/assets/json_values.hpp"

namespace devhost {
namespace {

/// Little-endian; what lies beyond the end counts as 0.
std::uint64_t read32(std::string_view bytes, std::uint64_t offset) {
    std::uint64_t number = 0;
    for (std::uint64_t index = 0; index < 4 && offset + index < bytes.size(); ++index) {
        number |= std::uint64_t{static_cast<unsigned char>(bytes[offset + index])} << (8 * index);
    }
    return number;
}

Result<Recording> parseWave(std::string_view bytes) {
    constexpr std::uint64_t fileHeader = 12, chunkHeader = 8, byteRateOffset = 8;
    std::uint64_t bytesPerSecond = 0;
    for (std::uint64_t chunk = fileHeader; chunk + chunkHeader <= bytes.size();) {
        const std::string_view kind = bytes.substr(chunk, 4);
        const std::uint64_t size = read32(bytes, chunk + 4);
        if (kind == "fmt ") bytesPerSecond = read32(bytes, chunk + chunkHeader + byteRateOffset);
        if (kind == "data" && bytesPerSecond > 0) {
            // A size of 88200 at 44100 bytes per second gives 2000 ms. The size is the one the
            // chunk header states, so the samples themselves need not be in `bytes`.
            return Recording{1000 * static_cast<double>(size) / static_cast<double>(bytesPerSecond)};
        }
        // A chunk of odd size is followed by a pad byte: 5 bytes of content advance by 8 + 5 + 1 =
        // 14. In 64 bits even the largest stated size cannot wrap around; it just ends the loop.
        chunk += chunkHeader + size + size % 2;
    }
    return Failure{"a WAV file without a format or without data"};
}

Result<Recording> readRecording(const description::Json& json) {
    const double milliseconds = 1000 * json.at("seconds").get<double>();
    // A finite number of seconds such as 1e308 still overflows to infinity when multiplied by
    // 1000.
    if (milliseconds < 0 || !std::isfinite(milliseconds)) return Failure{"\"seconds\" is out of range"};
    return Recording{milliseconds};
}

}  // namespace

Result<Recording> Recording::parse(std::string_view bytes) {
    return bytes.starts_with("RIFF") ? parseWave(bytes)
                                     : description::parseDescription<Recording>(bytes, readRecording);
}

}  // namespace devhost
