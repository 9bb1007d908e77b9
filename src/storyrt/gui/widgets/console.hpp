#pragma once

#include <string>
#include <vector>

#include "storyrt/foundation/value.hpp"
#include "storyrt/gui/widgets/scroll_frame.hpp"

namespace storyrt::gui {

/// A prompt in a scroll frame that fills its parent. The engine runs the lines that are typed into it.
class Console : public ScrollFrame {
public:
    /// The position and size are those of the text. With a `sandbox`, the lines' global names are its entries.
    Console(Site site, const LayoutVector& position, const LayoutVector& size, TablePtr sandbox = {});

    /// The line's first result, or the message of the error that stopped it. A line that does not compile prints the
    /// reason and gives nil.
    Value docommand(std::string_view line);
    void print(std::string_view text) { text_->appendText(text); }

    const Text& text() const { return *text_; }
    /// What has been typed since the last line was submitted.
    const std::string& command() const { return command_; }
    const std::vector<std::string>& history() const { return history_; }

private:
    void type(std::string_view character);
    void submit();
    void backspace();

    TablePtr sandbox_;
    Handle<Text> text_;
    std::string command_;
    std::vector<std::string> history_;
};

}  // namespace storyrt::gui
