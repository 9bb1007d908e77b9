/*
 * Declares templates for scene-wide effects, which derive from `Template` directly and so take no
 * `transform`, `components` or `children` from `TransformTemplate`.
 */
#pragma once

#include "storyrt/stage/factory.hpp"

namespace storyrt {

class AtmosphericsTemplate : public Template {
public:
    Handle<StoryObject> create(Factory& factory, const ObjectContext& context) const override;
};

class FogTemplate : public Template {
public:
    Handle<StoryObject> create(Factory& factory, const ObjectContext& context) const override;
};

class ParticleTemplate : public Template {
public:
    Handle<StoryObject> create(Factory& factory, const ObjectContext& context) const override;
};

}  // namespace storyrt
