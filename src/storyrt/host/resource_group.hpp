#pragma once

#include <vector>

#include "storyrt/host/object.hpp"

namespace storyrt::host {

/// URIs.
struct ResourceStatus {
    std::vector<std::string> pending;
    std::vector<std::string> coerced;  ///< Loaded on demand, because they were needed before the prefetch finished.
};

/// Assets that are loaded together, ahead of their use.
class ResourceGroup : public Object {
public:
    /// `rtti` is the engine's name of the kind of asset, such as "ModelResource".
    virtual void addResource(std::string_view rtti, std::string_view uri) = 0;
    virtual void prefetch() = 0;
    virtual ResourceStatus status() const = 0;
};

}  // namespace storyrt::host
