/*
 * Runs typed lines in the host's console and shows their results in a text. Input arrives at type,
 * which echoes characters and collects them in command_; a line break submits the line, and
 * backspace shortens it. The text and command_ have to change together, or the display no longer
 * matches what will run.
 */
#include "storyrt/gui/widgets/console.hpp"

#include "storyrt/gui/gui.hpp"

namespace storyrt::gui {
namespace {

constexpr std::string_view prompt = "> ";

// True for the second and later bytes of a UTF-8 character, whose top bits are 10: 0xA9 gives
// 0x80, but the leading 0xC3 gives 0xC0.
bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

}  // namespace

Console::Console(Site site, const LayoutVector& position, const LayoutVector& size, TablePtr sandbox)
    : ScrollFrame(site, px(0, 0), GUISize(SZ_FILL, SZ_FILL), Mode::Vertical), sandbox_(std::move(sandbox)) {
    text_ = &add<Text>(position, size, prompt, "console");
    text_->anchor(ANCHOR_ALL);
    text_->addEventHandler({.onTextInput = handled([this](std::string_view character) { type(character); })});
}

Value Console::docommand(std::string_view line) {
    const Result<Value> result = gui().host().console().run(line, sandbox_.get());
    if (result) return *result;
    print("error: " + result.failure().message + "\n");
    return {};
}

void Console::type(std::string_view character) {
    if (character == "\n" || character == "\r") {
        submit();
    } else if (character == "\b") {
        backspace();
    } else {
        print(character);
        command_ += character;
    }
    // Keeps the prompt in view.
    vscrollbar()->setScrollPosition(1);
}

void Console::submit() {
    print("\n");
    if (const Value result = docommand(command_); !result.isNil()) print("result: " + toText(result) + "\n");
    // Empties command_ for the next line. Empty lines and lines that failed enter the history too.
    history_.push_back(std::exchange(command_, {}));
    print(prompt);
}

void Console::backspace() {
    // Protects the prompt and earlier output, which are in the same text, from being erased.
    if (command_.empty()) return;
    text_->removeText(-1, 1);
    while (command_.size() > 1 && continuesCharacter(command_.back())) command_.pop_back();
    // Removes the leading byte. For "é", bytes C3 A9, the loop takes A9 and this takes C3.
    command_.pop_back();
}

}  // namespace storyrt::gui
