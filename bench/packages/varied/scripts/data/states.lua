-- The states of machine `number`, which differ as a story's machines do: each keeps variables of its own name, and its
-- numbers, commands, durations, loops and periodic actions follow from its number. A `richest` table has every action
-- that any machine can have. Small enough that 10,000 machines fit the runtime's budget for state machines, and pure
-- Lua, so that the baselines read the very same tables.
local function set(name, operator, value)
    return {"setLocalVariableOp", {name, operator, value}}
end

local function setGlobal(name, operator, value)
    return {"setGlobalVariableOp", {name, operator, value}}
end

local function compare(name, operator, value)
    return {"compareLocalVariableOp", {name, operator, value}}
end

return function(number, richest)
    local hits, level, score = "hits" .. number, "level" .. number, "score" .. number
    local function every(modulus)
        return richest or number % modulus == 0
    end
    local step = tostring(1 + number % 4)

    -- Passes of its own length and number, timed actions, a periodic action with a window, a reaction to updates.
    local passLength = 0.5 + number % 5 * 0.25
    local intro = {
        duration = passLength,
        looping = true,
        loopcount = 2 + number % 3,
        actions = {
            {onevent = "begin",
             commands = {set(hits, "Set", "0"), set(level, "Set", tostring(number % 7)), setGlobal(score, "Set", "@" .. level)}},
            {time = 0.1 * (1 + number % 3), command = set(hits, "Add", step)},
            {time = 0.05, oninterval = 0.1 + number % 4 * 0.05, duration = 0.3 + number % 3 * 0.1,
             command = set(level, "Add", "1")},
            {onevent = "update", condition = compare(hits, "GreaterThan", tostring(number % 5)),
             command = setGlobal(score, "Add", "1")},
        },
        transitions = {
            {onevent = "update", dest = "scene", interrupt = true,
             condition = compare(level, "GreaterThanOrEquals", tostring(30 + number % 9))},
            {onevent = "done", dest = "scene"},
        },
    }
    if every(2) then
        table.insert(intro.actions, {time = 0.25, oninterval = 0.5, oneshot = true, command = setGlobal(score, "Add", step)})
    end
    if every(3) then
        -- At the very end of each pass from the second on, which fires after the next pass has begun.
        table.insert(intro.actions, {time = passLength, minloop = 1, command = set(level, "Multiply", "2")})
    end

    -- One pass, or two, with conditions on its actions and a transition that waits for the end of the pass.
    local scene = {
        duration = 0.75 + number % 4 * 0.2,
        looping = every(5) or nil,
        loopcount = every(5) and 2 or nil,
        actions = {
            {time = 0, command = set(level, "Add", "3")},
            {time = 0.3, conditions = {{"inLoopRange", {0, 1}}, compare(level, "LessThan", "20")},
             command = set(hits, "Subtract", "1")},
        },
        transitions = {
            {onevent = "update", dest = "intro", condition = compare(hits, "GreaterThan", tostring(8 + number % 6))},
            {onevent = "done", dest = "intro", command = set(level, "Divide", "2")},
        },
    }
    if every(2) then
        table.insert(scene.actions, {onevent = "update", condition = {"inTimeRange", {0.2, 0.5}},
                                     command = setGlobal(score, "Add", "2")})
    end
    if every(3) then
        table.insert(scene.actions, {time = 0.1, oninterval = 0, duration = 0.2, command = set(hits, "Add", "1")})
    end
    if every(4) then
        table.insert(scene.actions, {onevent = "done", command = setGlobal(score, "Set", "@" .. hits)})
    end

    return {intro = intro, scene = scene}
end
