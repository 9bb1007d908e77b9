-- An action runs commands, on an event or at a time. A command or a condition is {"key", {arguments}}.

local garden = {"sun", "fountain", "lantern", "gate", "chime"}

-- Brings the state's active objects into the scene and plays their animations.
local show = {onevent = "begin", command = {"startSegment"}}

local function caption(text)
    return {onevent = "update", command = {"drawText", {40, 660, text}}}
end

def.Main = {states = {}}

def.Main.states.welcome = {
    active = garden,
    duration = 1,
    actions = {show, {time = 0, command = {"setGlobalVariableOp", {"visits", "Set", 0}}}},
    -- A state raises "done" when its duration is over.
    transitions = {{onevent = "done", dest = "explore"}},
}

def.Main.states.explore = {
    active = garden,
    duration = 10,
    actions = {show, {onevent = "begin", command = {"cameraSetFOV", {60, 0.5, "easeInOut"}}}},
    transitions = {
        -- An interrupting transition does not wait for the state's end.
        {onevent = "lantern_seen", dest = "admire", interrupt = true},
        {
            onevent = "gate_seen",
            condition = {"compareGlobalVariableOp", {"visits", "GreaterThan", 0}},
            dest = "farewell",
            interrupt = true,
        },
        -- A viewer who does nothing is shown the lantern anyway.
        {onevent = "done", dest = "admire"},
    },
}

-- It lasts as long as its longest animation: the lantern's two seconds.
def.Main.states.admire = {
    active = garden,
    actions = {
        show,
        {
            time = 0,
            commands = {
                {"playSound", {"chime", 0.8, 0, "lantern"}},
                {"cameraSetFOV", {40, 1, "easeInOut"}},
                {"setGlobalVariableOp", {"visits", "Add", 1}},
                {"broadcastEvent", {"admired"}},
            },
        },
    },
    transitions = {{onevent = "done", dest = "explore"}},
}

def.Main.states.farewell = {
    active = garden,
    duration = 1,
    actions = {
        show,
        {time = 0, command = {"displaySetOutputAlpha", {0, 0.3}}},
        {onevent = "done", command = {"exit", {"Thank you for coming."}}},
    },
}

-- A second machine runs beside the first, and hears the same events.
def.Guide = {states = {}}

def.Guide.states.lantern = {
    actions = {caption("Look at the lantern on your left.")},
    transitions = {{onevent = "admired", dest = "gate", interrupt = true}},
}

def.Guide.states.gate = {actions = {caption("Look at the gate on your right to leave.")}}
