/*
 * Keeps one bit for each feature, set while it is off, so a default `Features` offers everything
 * and `none` sets every bit.
 */
#include "devhost/features.hpp"

namespace devhost {

Features Features::none() {
    Features features;
    features.disabled_.set();
    return features;
}

bool Features::offers(Feature feature) const {
    return !disabled_[static_cast<std::size_t>(feature)];
}

Features& Features::disable(Feature feature) {
    disabled_.set(static_cast<std::size_t>(feature));
    return *this;
}

Features& Features::enable(Feature feature) {
    disabled_.reset(static_cast<std::size_t>(feature));
    return *this;
}

}  // namespace devhost
