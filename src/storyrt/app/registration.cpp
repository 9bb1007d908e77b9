#include "storyrt/app/registration.hpp"

#include "storyrt/app/stat_loggers.hpp"
#include "storyrt/commands/standard_vocabulary.hpp"

namespace storyrt {

void registerRuntime(Environment& environment, Story& story) {
    registerStatLoggers(environment.host);
    addStandardVocabulary(environment.vocabulary, story);
    HUDManager::addDefinitions(environment.def);
}

}  // namespace storyrt
