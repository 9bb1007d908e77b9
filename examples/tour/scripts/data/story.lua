-- The runtime's own "MainCameraRig" turns the viewer's head, finger or mouse into the pose of this camera.
local lens = persp(60, 0.1, 1000)
def.cameras.MainCamera = {
    type = "Camera",
    proj = lens,
    origProj = lens,
    components = {{type = "AudioListenerComponent", name = "listener"}},
}

def.atmospherics = {DefaultAtmospherics = {type = "Atmospherics"}}

-- Every story starts with the render graph of this name.
def.rgraph.defaultrg = {rendergraph = {{name = "mainview", type = RN_SCENE, camera = "MainCamera"}}}

def.story = {
    camera = "MainCamera",
    -- Each row is a machine's name, its states and the state that it starts in.
    statemachines = {
        {"Main", def.Main.states, "welcome"},
        {"Guide", def.Guide.states, "lantern"},
    },
}

-- Modules see the platform's settings: `--set overlay=true` shows what the runtime is doing.
if Platform.overlay then
    debug = {overlay = true, info = true, showVariables = true, triggers = true, audioEmitters = true}
end
