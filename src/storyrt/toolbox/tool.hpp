#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "storyrt/foundation/value.hpp"
#include "storyrt/gui/widgets/window.hpp"

namespace storyrt {

/// Something that the toolbox shows and hides.
class Tool {
public:
    Tool() = default;
    Tool(const Tool&) = delete;
    Tool& operator=(const Tool&) = delete;
    virtual ~Tool() = default;

    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void onUpdate() {}
    /// Whether it consumed the command.
    virtual bool onCommand(const Value& /*command*/, const std::vector<Value>& /*arguments*/) { return false; }
    virtual void addListener(const std::shared_ptr<const gui::Listener>& /*listener*/) {}

    /// Written by the toolbox. Empty for a tool that was added without an activity, and has none persisted.
    std::optional<bool> active;
    /// For the tool to call when the user closes it. The toolbox puts the tool's deactivation before it.
    std::function<void(Tool&)> onClose;
};

/// A tool in a window, which goes with it.
class WindowTool : public Tool {
public:
    ~WindowTool() override;

    void show() override;
    void hide() override;
    void addListener(const std::shared_ptr<const gui::Listener>& listener) override;

    /// Empty once the project has destroyed it.
    const Handle<gui::Window>& window() const { return window_; }

protected:
    explicit WindowTool(gui::Window& own);

private:
    Handle<gui::Window> window_;
};

}  // namespace storyrt
