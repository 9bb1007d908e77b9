#pragma once

#include "storyrt/foundation/result.hpp"
#include "storyrt/stage/stage.hpp"

namespace storyrt {

/// Fails when the render graphs are too large to read.
Result<> checkRenderGraphs(const DefinitionTree& definitions);
/// Whether the definition tree holds the render graph that every story starts with.
bool hasDefaultRenderGraph(const DefinitionTree& definitions);
/// Throws unless it does.
void requireDefaultRenderGraph(const DefinitionTree& definitions);

/// Scales every render view's definition for the stage's size, by the `posteffects` settings. Do it only once.
void applyResolutionScale(Stage& stage);

/// Builds every render graph on the stage's scene and activates the default one. Throws when there is none.
void initRenderGraphs(Stage& stage);
void activateDefaultRenderGraph(Stage& stage);

/// Hands the `display` settings to the display device.
void initDisplayMode(Stage& stage);

}  // namespace storyrt
