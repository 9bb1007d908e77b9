#pragma once

#include "storyrt/host/render_manager.hpp"
#include "storyrt/stage/component.hpp"

namespace storyrt {

class DefinitionTree;

/// Gives the camera that it sits on a render view and a render graph of its own. The engine moves that camera.
class EditorCameraController final : public Component {
public:
    using Component::Component;

    /// Adds "EditorCam" to the cameras.
    static void addDefinitions(DefinitionTree& definitions);

    /// Leaves the component inactive, and the story's graph the active one.
    void onStart() override;

    /// Draws the scene into the editor's view, and shows that.
    void render() const;
    /// Resizes the editor's view and the story with it.
    void reshape(int width, int height) const;

private:
    Handle<host::Camera> camera_;
    Handle<host::RenderView> cameraview_;
};

}  // namespace storyrt
