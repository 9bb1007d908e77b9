-- `Platform.machines` machines whose states differ as a story's do, each with a table of its own; with
-- `Platform.shareStates`, all of them share one table of the richest kind.
local statesOf = require "states"

local shared = Platform.shareStates and statesOf(0, true)
local machines = {}
for i = 1, Platform.machines do
    machines[i] = {"M" .. i, shared or statesOf(i), "intro"}
end

def.cameras.MainCamera = {type = "Camera", proj = persp(60, 0.1, 1000)}
def.cameras.MainCameraRig = {type = "Transform"}
def.atmospherics = {DefaultAtmospherics = {type = "Atmospherics"}}
def.rgraph.defaultrg = {name = "defaultrg", rendergraph = {}}
def.story = {camera = "MainCamera", statemachines = machines}
