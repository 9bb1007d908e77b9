#pragma once

#include "generator/choices.hpp"
#include "storyrt/fsm/vocabulary.hpp"

namespace storyrt::fuzz {

/// The rows of `def.story.statemachines`, for up to three machines whose states call anything in the vocabulary.
/// Most arguments are of the type that the authoring metadata asks for, so that calls get past their checks.
Value anyMachines(Choices& choices, const Vocabulary& vocabulary);

}  // namespace storyrt::fuzz
