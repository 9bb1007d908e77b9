-- `Platform.machines` machines that count their updates and change state every 60 ticks.
local function countingState(other)
    return {
        actions = {
            {onevent = "begin", command = {"setLocalVariableOp", {"n", "Set", "0"}}},
            {onevent = "update", command = {"setLocalVariableOp", {"n", "Add", "1"}}},
        },
        transitions = {
            {onevent = "update", dest = other, interrupt = true,
             condition = {"compareLocalVariableOp", {"n", "GreaterThanOrEquals", "60"}}},
        },
    }
end

local function states()
    return {a = countingState("b"), b = countingState("a")}
end

local shared = Platform.shareStates and states()
local machines = {}
for i = 1, Platform.machines do
    machines[i] = {"M" .. i, shared or states(), "a"}
end

def.cameras.MainCamera = {type = "Camera", proj = persp(60, 0.1, 1000)}
def.cameras.MainCameraRig = {type = "Transform"}
def.atmospherics = {DefaultAtmospherics = {type = "Atmospherics"}}
def.rgraph.defaultrg = {name = "defaultrg", rendergraph = {}}
def.story = {camera = "MainCamera", statemachines = machines}
