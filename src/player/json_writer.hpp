#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "storyrt/foundation/value.hpp"

namespace player {

/// Builds one line of JSON, which is valid whatever it is given.
class JsonWriter {
public:
    /// `members` writes what goes inside.
    template <class Members>
    void object(Members members) {
        enclose('{', members, '}');
    }
    template <class Items>
    void list(Items items) {
        enclose('[', items, ']');
    }
    JsonWriter& key(std::string_view name);

    /// With full precision; null when it is not finite.
    void number(double value);
    void numbers(std::initializer_list<double> values);
    /// Bytes that are not UTF-8 become U+FFFD.
    void text(std::string_view value);
    /// A table that has only positions is a list. One that is inside itself, or too deep or too much, is null.
    void value(const storyrt::Value& data);

    const std::string& line() const { return line_; }

private:
    template <class Content>
    void enclose(char opening, Content content, char closing) {
        raw({&opening, 1});
        follows_ = false;
        content();
        line_ += closing;
        follows_ = true;
    }

    void raw(std::string_view token);
    void table(const storyrt::Table& entries);

    std::string line_;
    bool follows_ = false;  ///< Whether the next token needs a comma before it.
    std::vector<const storyrt::Table*> openTables_;
};

}  // namespace player
