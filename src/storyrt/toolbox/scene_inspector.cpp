/*
 * Shows the node tree of a scene with a camera menu above it, and opens property windows for nodes
 * that are double-clicked. `initWindow` builds both parts for one scene. Each update then moves on
 * to the story's next scene or refreshes the tree in place, and afterwards updates the open
 * inspectors. Tree and menu know objects by name only and look them up when they are used, so each
 * handler checks the result first.
 */
#include "storyrt/toolbox/scene_inspector.hpp"

#include <algorithm>

#include "storyrt/gui/widgets/menu.hpp"
#include "storyrt/story/story.hpp"
#include "storyrt/toolbox/toolbox.hpp"

namespace storyrt {
namespace {

using namespace gui;

constexpr double cameraBarHeight = 48;
constexpr Vector2 cascade{0, 32};

}  // namespace

SceneInspector::SceneInspector(Toolbox& toolbox)
    : WindowTool(toolbox.gui().add<Window>(px(defaultPos), px(defaultSize), "Scene Hierarchy")), toolbox_(toolbox) {}

void SceneInspector::initWindow(host::Scene& scene) {
    if (!window()) return;
    // It may run again for another scene, so the widgets of the previous one go first.
    if (cameraBar_) cameraBar_->destroy();
    if (scrollframe_) scrollframe_->destroy();
    scene_ = &scene;
    // Must be known before the camera menu is built, which lists cameras only for the story's own
    // scene. It also decides whether `onUpdate` may move on to a later scene.
    followsStory_ = scene_ == toolbox_.story().scene();
    initCameraSelectionTool();
    initSceneHierarchyView();
}

void SceneInspector::initCameraSelectionTool() {
    std::vector<std::string> names;
    int initial = 1;
    for (const auto& [name, camera] : toolbox_.story().factory().helpers().cameras) {
        if (!followsStory_ || !camera || !camera->camera()) continue;
        names.push_back(name);
        // The menu counts from 1, and the name is already in the list, so the size is its
        // position: if the second of two cameras is active, this gives 2. With several active the
        // last one wins, and with none it stays 1.
        if (camera->camera()->isActive()) initial = static_cast<int>(names.size());
    }

    cameraBar_ = &window()->add<Frame>(px(0, 0), GUISize(SZ_FILL, cameraBarHeight));
    cameraBar_->dock(DOCK_TOP);
    auto& row = cameraBar_->add<Frame>(GUIAligned(ALIGN_CENTER), GUISize(SZ_FILL, 32));
    row.anchor({.left = true, .top = true, .right = true});
    auto& label = row.add<Label>(px(0, 0), GUISize(72, SZ_FILL), "Camera:", "h1");
    label.setTextAlign(ALIGN_CENTER_LEFT);
    label.dock(DOCK_LEFT);

    auto& choice = row.add<DropDownMenu>(px(0, 0), std::move(names), initial);
    choice.dock(DOCK_FILL);
    choice.onItemSelected = [this](DropDownMenu&, const DropDownMenu::Item& item) { chooseCamera(item.name); };
    choice.onItemDeselected = [this](DropDownMenu&, const DropDownMenu::Item& item) {
        toolbox_.story().log().message("deactivate: " + item.name);
        if (const auto camera = find(item.name)) camera->setActive(false);
    };
}

void SceneInspector::chooseCamera(const std::string& name) {
    toolbox_.story().log().message("activate: " + name);
    const auto found = find(name);
    // Whatever object has the name is activated, but the main view changes only if it is a camera.
    if (found) found->setActive(true);
    const auto camera = found.as<host::Camera>();
    if (camera && toolbox_.mainView) toolbox_.mainView->setCamera(camera);
}

void SceneInspector::initSceneHierarchyView() {
    scrollframe_ =
        &window()->add<ScrollFrame>(px(0, 0), GUISize(SZ_FILL, SZ_FILL), ScrollFrame::Mode::Vertical, "treelist.frame");
    treelist_ = &scrollframe_->add<TreeList>();
    // The new tree is empty, so a revision remembered from the old one must not make `refreshTree`
    // skip the first fill.
    shownRevision_.reset();
    refreshTree();
    // Done once, after the fill. Later refreshes do not come through here, so they do not expand
    // the tree again.
    treelist_->expand();

    const auto mark = [this](bool selected) {
        return [this, selected](TreeList&, TreeItem& item) {
            if (const auto object = find(item.name())) object->setRenderDebug(selected);
        };
    };
    treelist_->onItemSelected = mark(true);
    treelist_->onItemDeselected = mark(false);
    treelist_->onItemDblClick = [this](TreeList&, TreeItem& item) {
        if (scene_) addInspector(*scene_, item.name());
    };
}

void SceneInspector::refreshTree() {
    // The same hierarchy would change nothing in the tree.
    const auto revision = scene_->hierarchyRevision();
    // A scene that gives no revision is read again each time.
    if (revision && revision == shownRevision_) return;
    const TablePtr hierarchy = scene_->inspect();
    if (!hierarchy) return;
    treelist_->mirror(*hierarchy);
    dismantle(hierarchy);
    // Stored only once the tree is filled, so a scene that gave no hierarchy is tried again on the
    // next update.
    shownRevision_ = revision;
}

void SceneInspector::onUpdate() {
    // Applies once the scene being followed is gone and the story has another. A window on some
    // other scene stays with it.
    if (const auto& next = toolbox_.story().scene(); followsStory_ && !scene_ && next) {
        initWindow(*next);
    } else if (treelist_ && scene_) {
        refreshTree();
    }
    // A copy, because an inspector whose object is gone takes itself out of the list.
    for (const Entry& entry : std::vector(inspectors_)) entry.inspector->update();
}

void SceneInspector::show() {
    WindowTool::show();
    for (const Entry& entry : inspectors_) entry.inspector->show();
}

void SceneInspector::hide() {
    WindowTool::hide();
    for (const Entry& entry : inspectors_) entry.inspector->hide();
}

void SceneInspector::addInspector(host::Scene& scene, const std::string& name) {
    const auto object = scene.find(name);
    if (!object) return toolbox_.story().log().error("SceneInspector: could not find object: " + name);

    // The lines below, and `openInspector`, use an entry's window without a check, so entries that
    // have lost theirs must go first.
    std::erase_if(inspectors_, [](const Entry& entry) { return !entry.inspector->window(); });
    if (const std::size_t position = findInspectorIndex(name)) {
        inspectors_[position - 1].inspector->window()->bringToFront();
    } else if (!inspectors_.empty() && !toolbox_.gui().isCtrlDown()) {
        // The newest inspector is reused unless Ctrl is down: with "a" open, a double click on "b"
        // turns that window to "b", and with Ctrl it opens a second one. The name changes too, so
        // that the next search finds the entry.
        inspectors_.back().name = name;
        inspectors_.back().inspector->setObject(*object);
    } else {
        openInspector(name, *object);
    }
}

void SceneInspector::openInspector(const std::string& name, host::Object& object) {
    const auto inspector = std::make_shared<ObjectInspector>(toolbox_);
    inspector->onClose = [this](Tool& closed) {
        // Compares addresses, because an inspector's name changes when it is reused.
        std::erase_if(inspectors_, [&closed](const Entry& entry) { return entry.inspector.get() == &closed; });
    };
    // Worked out before the new entry is added, so `back()` is still the previous inspector. One
    // at (300, 0) puts the next at (300, 32).
    inspector->window()->moveTo(
        inspectors_.empty() ? inspectorPos : inspectors_.back().inspector->window()->getWorldPosition() + cascade);
    inspector->window()->resize(inspectorSize);
    inspectors_.push_back({name, inspector});
    inspector->setObject(object);
}

void SceneInspector::removeInspector(std::string_view name) {
    std::erase_if(inspectors_, [name](const Entry& entry) { return entry.name == name; });
}

// Gives the position counted from 1, so that 0 can mean not found. Callers subtract 1 before
// indexing.
std::size_t SceneInspector::findInspectorIndex(std::string_view name) const {
    const auto found = std::ranges::find(inspectors_, name, &Entry::name);
    return found == inspectors_.end() ? 0 : static_cast<std::size_t>(found - inspectors_.begin()) + 1;
}

}  // namespace storyrt
