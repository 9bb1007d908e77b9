#include "storyrt/foundation/log.hpp"

namespace storyrt {

void Log::message(std::string_view text) const {
    if (enable && messages) sink_.write(Severity::Message, text);
}

void Log::warning(std::string_view text) const {
    if (enable && warnings) sink_.write(Severity::Warning, text);
}

void Log::error(std::string_view text) const {
    if (enable && errors) sink_.write(Severity::Error, text);
}

void Log::fatal(std::string_view text) const {
    sink_.write(Severity::Fatal, text);
}

}  // namespace storyrt
