#pragma once

#include <optional>

#include "storyrt/fsm/variables.hpp"

namespace storyrt {

/// An argument that may name a variable ("@score"), read once so that it can be resolved in every frame.
class Operand {
public:
    Operand(const Value& argument, const Scopes& scopes);

    /// For a reference, the local variable when it is present, else the global one when it is, else nil. For anything
    /// else, the number that it reads as, or itself. The result holds until a variable is set.
    const Value& resolve(const Scopes& scopes) const { return reference_ ? lookUp(scopes) : literal_; }

private:
    struct Reference {
        Variables::Slot local;
        Variables::Slot global;
    };

    const Value& lookUp(const Scopes& scopes) const;

    std::optional<Reference> reference_;
    Value literal_;
};

/// What an argument stands for right now: see `Operand::resolve`.
Value resolveValue(Variables& locals, Variables& globals, const Value& argument);

}  // namespace storyrt
