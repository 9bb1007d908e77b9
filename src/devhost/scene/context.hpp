#pragma once

#include "devhost/assets/assets.hpp"
#include "devhost/features.hpp"
#include "devhost/objects.hpp"
#include "devhost/services/outputs.hpp"
#include "devhost/services/time.hpp"

namespace devhost {

class Node;

/// In pixels.
struct Extent {
    /// Width over height; 1 when either is not positive.
    double aspect() const { return width > 0 && height > 0 ? static_cast<double>(width) / height : 1; }

    friend bool operator==(const Extent& a, const Extent& b) = default;

    int width = 0;
    int height = 0;
};

/// What the objects of one engine's scenes share.
struct SceneContext {
    /// Makes every cached world pose stale.
    void touch() { ++revision; }

    Objects& objects;
    Assets& assets;
    Outputs& outputs;
    const Features& features;
    const Time& time;
    storyrt::Log log;
    Extent surface;

    std::uint64_t revision = 1;
    /// Working space for walks up the hierarchy.
    std::vector<const Node*> lineage;
};

}  // namespace devhost
