/*
 * Fills a vocabulary by running the registration function of each command and condition family
 * against one story. A family that is not called here adds no names to it.
 */
#include "storyrt/commands/standard_vocabulary.hpp"

#include "storyrt/commands/families.hpp"

namespace storyrt {

void addStandardVocabulary(Vocabulary& vocabulary, Story& story) {
    auto& commands = vocabulary.commands;
    addSegmentCommands(commands, story);
    addOldSegmentCommand(commands, story);
    addSoundCommands(commands, story);
    addReverbCommands(commands, story);
    addVariableCommands(commands, story);
    addFlowCommands(commands, story);
    addCameraCommands(commands, story);
    addDisplayCommands(commands, story);
    addLauncherCommands(commands, story);
    addRenderCommands(commands, story);
    addRenderToDiskCommand(commands, story);
    addAlignmentCommands(commands, story);
    addHierarchyCommands(commands, story);

    // State and variable conditions are registered without the story, so their tests have to work
    // from the call they are given.
    auto& conditions = vocabulary.conditions;
    addStateConditions(conditions);
    addVariableConditions(conditions);
    addDeviceConditions(conditions, story);
    addViewerConditions(conditions, story);
    addLauncherConditions(conditions, story);
}

}  // namespace storyrt
