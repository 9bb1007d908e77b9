#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "storyrt/foundation/handle.hpp"

namespace storyrt::host {

/// Something that the engine made and owns. The runtime keeps a `Handle` to it and releases it with `destroy`.
class Object : public Tracked {
public:
    /// Its kind, and the kind that this is made from, as an inspector shows them. Each kind of the engine's
    /// interface says its own; an object of any other kind is an "Object", made from nothing.
    struct ClassNames {
        std::string_view classname;
        std::string_view basename;
    };
    virtual ClassNames classNames() const { return {"Object", {}}; }

    virtual const std::string& getName() const = 0;
    /// What the engine itself knows it by; see `System::handleToString`.
    virtual std::uint64_t nativeHandle() const = 0;

    /// Every handle is dead when this returns. The engine frees the memory then, or later.
    virtual void destroy() = 0;

protected:
    virtual ~Object() = default;
};

}  // namespace storyrt::host
