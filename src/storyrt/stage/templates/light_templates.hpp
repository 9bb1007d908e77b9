/*
 * Declares the light and projector templates, where one class serves several type names through
 * the kind given to its constructor.
 */
#pragma once

#include "storyrt/stage/templates/node_templates.hpp"

namespace storyrt {

class LightTemplate : public TransformTemplate {
public:
    explicit LightTemplate(host::LightType type) : type_(type) {}

    Handle<StoryObject> create(Factory& factory, const ObjectContext& context) const override;
    void setup(Factory& factory, StoryObject& object) const override;

private:
    // Passed to the engine's light in `setup`.
    host::LightType type_;
};

class ProjectorTemplate : public TransformTemplate {
public:
    /// `LT_PERSP_PROJECTOR` or `LT_ORTHO_PROJECTOR`.
    explicit ProjectorTemplate(host::LightType type) : type_(type) {}

    Handle<StoryObject> create(Factory& factory, const ObjectContext& context) const override;
    void setup(Factory& factory, StoryObject& object) const override;

private:
    void setProjection(host::Projector& projector, const Definition& def) const;

    // Chooses how `setProjection` works: from the node's scale when orthographic, otherwise from
    // `spotAngle`.
    host::LightType type_;
};

}  // namespace storyrt
