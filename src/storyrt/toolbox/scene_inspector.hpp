#pragma once

#include "storyrt/gui/widgets/scroll_frame.hpp"
#include "storyrt/gui/widgets/tree_list.hpp"
#include "storyrt/host/scene.hpp"
#include "storyrt/toolbox/object_inspector.hpp"

namespace storyrt {

/// The window "Scene Hierarchy": a choice of camera, and the tree of a scene's objects. A double click on one opens an
/// object inspector for it, and with Ctrl held always in a window of its own.
class SceneInspector final : public WindowTool {
public:
    struct Entry {
        /// Of the object that it shows.
        std::string name;
        std::shared_ptr<ObjectInspector> inspector;
    };

    static constexpr Vector2 defaultPos{0, 0};
    static constexpr Vector2 defaultSize{300, 512};

    explicit SceneInspector(Toolbox& toolbox);

    /// Fills the window. Given the story's scene, it goes on to the next one after a restart.
    void initWindow(host::Scene& scene);

    void onUpdate() override;
    void show() override;
    void hide() override;

    void addInspector(host::Scene& scene, const std::string& name);
    void removeInspector(std::string_view name);
    /// From 1; 0 when there is none.
    std::size_t findInspectorIndex(std::string_view name) const;
    /// In the order in which they were opened.
    const std::vector<Entry>& inspectors() const { return inspectors_; }
    /// Empty before `initWindow`.
    const Handle<gui::TreeList>& treelist() const { return treelist_; }

    /// Where the first object inspector opens, and how large each one is at first.
    Vector2 inspectorPos = ObjectInspector::defaultPos;
    Vector2 inspectorSize = ObjectInspector::defaultSize;

private:
    void initCameraSelectionTool();
    void initSceneHierarchyView();
    void refreshTree();
    void openInspector(const std::string& name, host::Object& object);
    void chooseCamera(const std::string& name);
    Handle<host::Transform> find(std::string_view name) const { return scene_ ? scene_->find(name) : nullptr; }

    Toolbox& toolbox_;
    Handle<host::Scene> scene_;
    bool followsStory_ = false;
    Handle<gui::Frame> cameraBar_;
    Handle<gui::ScrollFrame> scrollframe_;
    Handle<gui::TreeList> treelist_;
    /// Of the hierarchy that the tree shows.
    std::optional<std::uint64_t> shownRevision_;
    std::vector<Entry> inspectors_;
};

}  // namespace storyrt
