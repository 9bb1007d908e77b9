#pragma once

#include "storyrt/fsm/vocabulary.hpp"
#include "storyrt/story/story.hpp"

namespace storyrt {

// The families of the standard vocabulary. Their work refers to the story, which must outlive every call.

void addSegmentCommands(Commands& commands, Story& story);
void addOldSegmentCommand(Commands& commands, Story& story);
void addVariableCommands(Commands& commands, Story& story);
void addVariableConditions(Conditions& conditions);

}  // namespace storyrt
