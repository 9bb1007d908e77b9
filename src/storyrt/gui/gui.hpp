#pragma once

#include <memory>
#include <string_view>

#include "storyrt/foundation/log.hpp"
#include "storyrt/gui/style.hpp"
#include "storyrt/gui/widget.hpp"
#include "storyrt/host/gui.hpp"

namespace storyrt::host {
class Input;
class Time;
}  // namespace storyrt::host

namespace storyrt::gui {

/// The root of the widgets: it owns the top-level ones, and gives them all the theme and the engine's services.
/// It must not be destroyed from a callback of one of its widgets.
class Gui {
public:
    Gui(host::Gui& service, const host::Input& input, const host::Time& time, const Log& log)
        : host_(service), input_(input), time_(time), log_(log) {}
    Gui(const Gui&) = delete;
    Gui& operator=(const Gui&) = delete;

    /// Makes a top-level widget: `gui.add<Window>(px(22, 22), px(320, 400), "Settings")`.
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        return Widget::adopt<T>(widgets_, {*this}, std::forward<Arguments>(arguments)...);
    }

    /// Loads `blackbox`. Widgets take their sizes from the theme, so one is loaded before the first is made.
    void loadTheme();
    void loadTheme(std::string_view name, Theme theme);
    /// The one loaded last; null until then.
    Theme* theme() const { return theme_.get(); }
    /// Null when the theme has no such style, or the style no image.
    const StyleImage* image(std::string_view styleName) const;
    /// Zero when there is no such image.
    Vector2 imageSize(std::string_view styleName) const;

    host::Gui& host() const { return host_; }
    /// Whether either Ctrl key is held.
    bool isCtrlDown() const;
    /// Seconds of the process clock, which runs on while the story is paused.
    double clock() const;

private:
    friend class Widget;

    host::Gui& host_;
    const host::Input& input_;
    const host::Time& time_;
    const Log& log_;
    std::shared_ptr<Theme> theme_;
    Widget::Owned widgets_;
};

}  // namespace storyrt::gui
