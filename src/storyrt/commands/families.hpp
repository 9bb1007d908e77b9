/*
 * Declares the functions that put commands and conditions into the tables handed to them, one
 * function to a family. A program gets just the parts of the vocabulary whose functions it calls.
 */
#pragma once

#include "storyrt/fsm/vocabulary.hpp"
#include "storyrt/story/story.hpp"

namespace storyrt {

// The families of the standard vocabulary. Their work refers to the story, which must outlive every call.

void addSegmentCommands(Commands& commands, Story& story);
// Kept apart from the other segment commands, so that the start which plays a state's objects
// without a scene player can be added or left out by itself.
void addOldSegmentCommand(Commands& commands, Story& story);
void addSoundCommands(Commands& commands, Story& story);
void addReverbCommands(Commands& commands, Story& story);
void addVariableCommands(Commands& commands, Story& story);
void addFlowCommands(Commands& commands, Story& story);
void addCameraCommands(Commands& commands, Story& story);
void addDisplayCommands(Commands& commands, Story& story);
void addLauncherCommands(Commands& commands, Story& story);
void addRenderCommands(Commands& commands, Story& story);
void addRenderToDiskCommand(Commands& commands, Story& story);
void addAlignmentCommands(Commands& commands, Story& story);
void addHierarchyCommands(Commands& commands, Story& story);

// No story is handed in here, so there is none for these conditions to hold on to.
void addStateConditions(Conditions& conditions);
void addVariableConditions(Conditions& conditions);
void addDeviceConditions(Conditions& conditions, Story& story);
void addViewerConditions(Conditions& conditions, Story& story);
void addLauncherConditions(Conditions& conditions, Story& story);

}  // namespace storyrt
