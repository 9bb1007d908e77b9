#pragma once

#include "storyrt/foundation/table.hpp"
#include "storyrt/gui/widgets/property_grid.hpp"
#include "storyrt/math/color.hpp"
#include "storyrt/math/srt.hpp"
#include "storyrt/math/vector4.hpp"

namespace storyrt {

/// A place in a property grid, where a view puts its rows. Running a view again refreshes what it has added.
class Properties {
public:
    enum class Start { Collapsed, Expanded };

    /// The top level.
    explicit Properties(gui::PropertyGrid& grid) : Properties(grid, &grid) {}

    /// A truth value is shown as "true" or "false".
    void row(std::string_view label, const Value& value) const;
    /// When a row holds the label, what is added to the result goes nowhere.
    Properties group(std::string_view label, Start start = Start::Collapsed) const;
    /// False within a collapsed group, where a view can spare itself the work.
    bool isVisible() const { return level_ && (level_ == &grid_ || level_->isVisible()); }

private:
    Properties(gui::PropertyGrid& grid, gui::PropertyLevel* level) : grid_(grid), level_(level) {}

    gui::PropertyGrid& grid_;
    gui::PropertyLevel* level_;
};

/// Two decimals each: "1.00, 2.50, -3.00".
std::string vectorText(const Vector3& vector);
std::string vectorText(const Vector4& vector);

void inspect(const Properties& into, const Vector2& vector);
void inspect(const Properties& into, const Vector3& vector);
void inspect(const Properties& into, const Vector4& vector);
void inspect(const Properties& into, const Quaternion& rotation);
void inspect(const Properties& into, const Color& color);
void inspect(const Properties& into, const SRT& pose);
void inspect(const Properties& into, const gui::Rect& rect);
void inspect(const Properties& into, const gui::Widget& widget);
/// A table that is reached a second time shows as an empty group.
void inspect(const Properties& into, const Table& table);

inline bool not_empty(const Table& table) {
    return !table.empty();
}

}  // namespace storyrt
