#pragma once

#include <string>

#include "generator/choices.hpp"
#include "storyrt/foundation/value.hpp"

namespace storyrt::fuzz {

/// Mostly small and plain; else huge, tiny, infinite, not a number, or any bits at all.
double anyNumber(Choices& choices);

/// Names that the specimen and the generated machines use, so that they often mean something.
std::string objectName(Choices& choices);
std::string clipName(Choices& choices);
std::string eventName(Choices& choices);
std::string machineName(Choices& choices);
std::string stateName(Choices& choices);
std::string variableName(Choices& choices);

/// Often one that tries to leave its folder.
std::string anyPath(Choices& choices);
std::string anyText(Choices& choices);
Value anyValue(Choices& choices, int depth = 2);

/// Changes one entry somewhere below `root`. With `share` the new value may be another part of `root`, which makes
/// tables that are shared or hold themselves. Gives the new value.
Value damage(const Value& root, Choices& choices, bool share);

}  // namespace storyrt::fuzz
