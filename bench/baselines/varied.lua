-- An interpreter of the varied machines' own state tables, which updates a state as the runtime does: its clock, the
-- passes of a looping state and their count, the window of timed actions, periodic actions as coroutines with due
-- times and windows, the reactions to events, and transitions chosen in one update and taken at the start of the next.
-- Arguments: the number of machines (1000), and "shared" for one table of the richest kind.
-- Prints the checksum of every variable and state after the first CHECK ticks, the memory that a machine takes in
-- bytes, and then the samples.
package.path = "../packages/varied/scripts/data/?.lua;" .. package.path
local bench = require "bench"
local states_of = require "states"

local MACHINES = tonumber(arg[1]) or 1000
local SHARED = arg[2] == "shared"
local CHECK = 600
local DT = 1 / 60
-- Seconds by which the last window of a pass outlasts it, so that an action at exactly the duration fires.
local END_MARGIN = 0.01
local huge = math.huge
local resume, yield, status = coroutine.resume, coroutine.yield, coroutine.status

---------------------------------------------------------------------------------------------------------------------
-- Values and operators, on numbers and numeric texts as the runtime has them.

-- A number, or a text that reads as one.
local function numeric(value)
  local kind = type(value)
  if kind == "number" then return value end
  if kind == "string" then return tonumber(value) end
end

local AT = ("@"):byte()
-- By argument text: the name that "@name" refers to, so that no call cuts the text anew.
local references = setmetatable({}, { __index = function(names, text)
  local name = text:match("^@([%w_]+)$") or false
  names[text] = name
  return name
end })

-- An argument's value: a variable that it refers to, local before global, or itself.
local function resolve(argument, machine)
  if type(argument) ~= "string" or argument:byte(1) ~= AT then return argument end
  local name = references[argument]
  if not name then return argument end
  local found = machine.vars[name]
  if found == nil then found = machine.globals[name] end
  return found
end

local arithmetic = {
  Add = function(a, b) return a + b end,
  Subtract = function(a, b) return a - b end,
  Multiply = function(a, b) return a * b end,
  Divide = function(a, b) return a / b end,
}

local function change(vars, name, operator, value)
  value = numeric(value) or value
  local variable = vars[name]
  if operator == "Set" then
    vars[name] = value
  elseif operator == "Negate" then
    if type(variable) == "number" then vars[name] = -variable end
  else
    local calculate = assert(arithmetic[operator], operator)
    if type(value) == "number" then
      variable = numeric(variable)
      if variable then vars[name] = calculate(variable, value) end
    end
  end
end

local orderings = {
  Equals = function(a, b) return a == b end,
  NotEquals = function(a, b) return a ~= b end,
  LessThan = function(a, b) return a < b end,
  GreaterThan = function(a, b) return a > b end,
  LessThanOrEquals = function(a, b) return a <= b end,
  GreaterThanOrEquals = function(a, b) return a >= b end,
}

local function compare(variable, comparison, value)
  value = numeric(value) or value
  if comparison == "Equals" or comparison == "NotEquals" or type(variable) == type(value) then
    return orderings[comparison](variable, value)
  end
  return false
end

---------------------------------------------------------------------------------------------------------------------
-- The vocabulary, by name: each is called with the arguments of its reference, the machine and the state.

local function time_of(state, mode)
  return mode == "total" and state.totaltime or state.localtime
end

local vocabulary = {
  setLocalVariableOp = function(arguments, machine)
    change(machine.vars, arguments[1], arguments[2], resolve(arguments[3], machine))
  end,
  setGlobalVariableOp = function(arguments, machine)
    change(machine.globals, arguments[1], arguments[2], resolve(arguments[3], machine))
  end,
  compareLocalVariableOp = function(arguments, machine)
    return compare(machine.vars[arguments[1]], arguments[2], resolve(arguments[3], machine))
  end,
  inLoopRange = function(arguments, _, state)
    local first = arguments[1] or 0
    return first <= state.loopcounter and state.loopcounter < (arguments[2] or first + 1)
  end,
  inTimeRange = function(arguments, _, state)
    local time = time_of(state, arguments[3])
    return (arguments[1] or 0) <= time and time < (arguments[2] or huge)
  end,
  beforeTime = function(arguments, _, state) return time_of(state, arguments[2]) <= arguments[1] end,
  afterTime = function(arguments, _, state) return time_of(state, arguments[2]) >= arguments[1] end,
}

local NONE = {}

local function call(reference, machine, state)
  return assert(vocabulary[reference[1]], reference[1])(reference[2] or NONE, machine, state)
end

---------------------------------------------------------------------------------------------------------------------
-- Running states, from their definitions as they stand.

local function holds(guarded, machine, state)
  local conditions = guarded.conditions
  if not conditions then
    return not guarded.condition or call(guarded.condition, machine, state)
  end
  for i = 1, #conditions do
    if not call(conditions[i], machine, state) then return false end
  end
  return true
end

local function execute_commands(guarded, machine, state)
  local commands = guarded.commands
  if not commands then
    if guarded.command then call(guarded.command, machine, state) end
    return
  end
  for i = 1, #commands do call(commands[i], machine, state) end
end

local function execute_action(action, machine, state)
  if holds(action, machine, state) then execute_commands(action, machine, state) end
end

local function covers_pass(action, pass)
  local first = action.minloop or 0
  return first <= pass and pass < first + (action.loopcount or huge)
end

local function is_ready(transition, event)
  return transition.interrupt or event == "done" or event == "end_loop"
end

-- The first transition on the event whose conditions hold is taken at the next update, or waits for the end of the
-- pass; while one waits, no other is chosen.
local function process_transitions(machine, state, event)
  local pending = state.pending
  if pending then
    if is_ready(pending, event) then
      state.nextstate, state.pending = pending, nil
    end
    return
  end
  local transitions = state.def.transitions
  for i = 1, #transitions do
    local transition = transitions[i]
    if transition.onevent == event and holds(transition, machine, state) then
      if is_ready(transition, event) then
        state.nextstate = transition
      else
        state.pending = transition
      end
      return
    end
  end
end

-- Every event that the tables name is one that a state raises for itself, and such an event reaches its actions
-- whatever their times and passes.
local function process_event(machine, state, event)
  local actions = state.def.actions
  for i = 1, #actions do
    local action = actions[i]
    if action.onevent == event then execute_action(action, machine, state) end
  end
  process_transitions(machine, state, event)
end

local function periodic(machine, state, action)
  local window = action.duration or math.max((state.def.duration or huge) - (action.time or 0), 0)
  local stop = state.totaltime + window
  while state.totaltime < stop do
    execute_action(action, machine, state)
    if action.oneshot then return end
    yield(action.oninterval)
  end
end

local function start_periodic(machine, state, action)
  state.taskcounter = state.taskcounter + 1
  local tasks = state.tasks
  tasks[#tasks + 1] = {
    due = state.clock, id = state.taskcounter, thread = coroutine.create(periodic),
    machine = machine, state = state, action = action,
  }
  state.sorted = false
end

local function earlier(a, b)
  if a.due ~= b.due then return a.due < b.due end
  return a.id < b.id
end

-- The state's own scheduler: due tasks in (due time, id) order, each resumed once, the finished ones removed.
local function tick_tasks(state)
  state.clock = state.clock + DT
  local tasks = state.tasks
  local count = #tasks
  if count == 0 then return end
  if not state.sorted then
    table.sort(tasks, earlier)
    state.sorted = true
  end
  local now, finished = state.clock, false
  for i = 1, count do
    local task = tasks[i]
    if task.due < now then
      local thread = task.thread
      local ok, delay = resume(thread, task.machine, task.state, task.action)
      if not ok then error(delay) end
      if status(thread) == "dead" then
        task.finished, finished = true, true
      else
        task.due = task.due + (delay or 0)
      end
    end
  end
  if not finished then return end
  local kept = 0
  for i = 1, count do
    local task = tasks[i]
    tasks[i] = nil
    if not task.finished then
      kept = kept + 1
      tasks[kept] = task
    end
  end
end

-- The actions without an event whose time lies in [last, now), in this pass: periodic ones start, the others run.
local function process_timed_actions(machine, state, last, now)
  local actions = state.def.actions
  for i = 1, #actions do
    local action = actions[i]
    local time = action.time or 0
    if not action.onevent and last <= time and time < now and covers_pass(action, state.loopcounter) then
      if action.oninterval then
        start_periodic(machine, state, action)
      else
        execute_action(action, machine, state)
      end
    end
  end
end

local function new_state(machine, name)
  return {
    name = name, def = assert(machine.states[name], name),
    localtime = 0, totaltime = 0, loopcounter = 0,
    clock = 0, tasks = {}, taskcounter = 0, sorted = true,
  }
end

local function enter(machine, left, entered)
  machine.state = entered
  machine.changes = machine.changes + 1
  if left then process_event(machine, left, "end") end
  process_event(machine, entered, "begin")
  process_event(machine, entered, "begin_loop")
end

-- Whatever happens, the rest of the update runs on the state that it began with.
local function update(machine, state)
  local transition = state.nextstate
  if transition then
    execute_commands(transition, machine, state)
    enter(machine, state, new_state(machine, transition.dest))
    state.nextstate = nil
  end

  local last = state.localtime
  local now = last + DT
  state.localtime, state.totaltime = now, state.totaltime + DT
  local def = state.def
  local duration = def.duration
  if duration and now >= duration then
    if def.looping and state.loopcounter + 1 < (def.loopcount or huge) then
      local passes = 0
      while state.localtime >= duration do
        state.localtime = state.localtime - duration
        passes = passes + 1
      end
      for _ = 1, passes do
        process_event(machine, state, "end_loop")
        process_event(machine, state, "begin_loop")
        process_timed_actions(machine, state, last, duration + END_MARGIN)
        state.loopcounter = state.loopcounter + 1
        last = 0
      end
      now = state.localtime
    else
      if def.looping then process_event(machine, state, "end_loop") end
      process_event(machine, state, "done")
      if state.localtime > duration then state.localtime = duration end
      now = duration + END_MARGIN
    end
  end
  process_timed_actions(machine, state, last, now)
  tick_tasks(state)
  process_event(machine, state, "update")
end

---------------------------------------------------------------------------------------------------------------------

local state_weight = { intro = 1, scene = 2 }

-- The same sum as the bench takes of the runtime: every machine's variables and state, by its number, and the globals.
local function checksum(machines, globals)
  local sum = 0
  for i, machine in ipairs(machines) do
    local own = state_weight[machine.state.name]
    for _, value in pairs(machine.vars) do own = own + value end
    sum = sum + i * own
  end
  for _, value in pairs(globals) do sum = sum + value end
  return sum
end

collectgarbage("collect")
local before = collectgarbage("count")

local globals = {}
local shared = SHARED and states_of(0, true)
local machines = {}
for i = 1, MACHINES do
  local machine = { vars = {}, globals = globals, states = shared or states_of(i), changes = 0 }
  machines[i] = machine
  enter(machine, nil, new_state(machine, "intro"))
end

local function tick()
  for i = 1, MACHINES do
    local machine = machines[i]
    update(machine, machine.state)
  end
end

for _ = 1, CHECK do tick() end
print(("checksum %.17g"):format(checksum(machines, globals)))
for _, machine in ipairs(machines) do assert(machine.changes > 1, "every machine moves on") end

collectgarbage("collect")
print(("bytes %.0f"):format((collectgarbage("count") - before) * 1024 / MACHINES))

bench.measure(MACHINES, 150, tick)
