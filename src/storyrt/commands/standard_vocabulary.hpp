#pragma once

#include "storyrt/fsm/vocabulary.hpp"

namespace storyrt {

class Story;

/// Declares every command and condition that stories can name.
void addStandardVocabulary(Vocabulary& vocabulary, Story& story);

}  // namespace storyrt
