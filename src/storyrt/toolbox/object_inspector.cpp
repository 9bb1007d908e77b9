/*
 * Fills a property grid in a scrolling window with the rows of one object. The object is held by a
 * handle, which each refresh checks before reading from it.
 */
#include "storyrt/toolbox/object_inspector.hpp"

#include "storyrt/gui/widgets/scroll_frame.hpp"
#include "storyrt/story/story.hpp"
#include "storyrt/toolbox/object_views.hpp"
#include "storyrt/toolbox/toolbox.hpp"

namespace storyrt {

using namespace gui;

ObjectInspector::ObjectInspector(Toolbox& toolbox)
    : WindowTool(toolbox.gui().add<Window>(px(defaultPos), px(defaultSize), "Object Inspector")),
      stage_(toolbox.story()) {
    auto& scroll = window()->add<ScrollFrame>(px(0, 0), GUISize(SZ_FILL, SZ_FILL), ScrollFrame::Mode::Vertical);
    pgrid_ = &scroll.add<PropertyGrid>();
}

void ObjectInspector::setObject(host::Object& object) {
    if (!window()) return;
    window()->setTitle(object.getName());
    // Choosing the same object again keeps its rows and only shows the window.
    if (object_.get() != &object) {
        // Must be set before `update`, which reads the handle and closes the window when it is
        // empty.
        object_ = &object;
        pgrid_->clear();
        update();
    }
    show();
}

void ObjectInspector::update() {
    if (!window()) return;
    if (!object_) return window()->close();
    inspect(Properties(*pgrid_), *object_, stage_);
}

void ObjectInspector::destroy() {
    if (window()) window()->destroy();
}

}  // namespace storyrt
