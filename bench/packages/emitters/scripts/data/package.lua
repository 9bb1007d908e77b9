-- One state that holds `Platform.emitters` emitters of the type with the most parameters.
local active = {}
def.audioemitters = {}
for i = 1, Platform.emitters do
    active[i] = "emitter" .. i
    def.audioemitters[active[i]] = {
        type = "Transform",
        components = {{type = "AudioEmitterComponent", name = active[i] .. "__audioemittercomponent", spatialType = "3D"}},
    }
end

local states = {start = {active = active, actions = {{onevent = "begin", command = {"startSegment"}}}}}

def.cameras.MainCamera = {type = "Camera", proj = persp(60, 0.1, 1000)}
def.cameras.MainCameraRig = {type = "Transform"}
def.atmospherics = {DefaultAtmospherics = {type = "Atmospherics"}}
def.rgraph.defaultrg = {name = "defaultrg", rendergraph = {}}
def.story = {camera = "MainCamera", statemachines = {{"Main", states, "start"}}}
