#pragma once

#include "storyrt/gui/widgets/property_grid.hpp"
#include "storyrt/host/object.hpp"
#include "storyrt/toolbox/tool.hpp"

namespace storyrt {

class Stage;
class Toolbox;

/// A window with the live properties of one object. Closing it only hides it, unless `onClose` does more.
class ObjectInspector final : public WindowTool {
public:
    static constexpr Vector2 defaultPos{300, 0};
    static constexpr Vector2 defaultSize{300, 512};

    explicit ObjectInspector(Toolbox& toolbox);

    /// Also shows the window.
    void setObject(host::Object& object);
    /// Refreshes the rows, or closes the window when the object is gone.
    void update();
    void onUpdate() override { update(); }
    void destroy();

    const Handle<host::Object>& object() const { return object_; }
    const gui::PropertyGrid& pgrid() const { return *pgrid_; }

private:
    Stage& stage_;
    Handle<gui::PropertyGrid> pgrid_;
    Handle<host::Object> object_;
};

}  // namespace storyrt
