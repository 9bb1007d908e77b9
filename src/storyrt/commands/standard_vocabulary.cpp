#include "storyrt/commands/standard_vocabulary.hpp"

#include "storyrt/commands/families.hpp"

namespace storyrt {

void addStandardVocabulary(Vocabulary& vocabulary, Story& story) {
    auto& commands = vocabulary.commands;
    addSegmentCommands(commands, story);
    addOldSegmentCommand(commands, story);
    addVariableCommands(commands, story);
    addVariableConditions(vocabulary.conditions);
}

}  // namespace storyrt
