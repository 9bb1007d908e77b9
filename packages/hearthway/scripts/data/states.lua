-- Created on Wed Aug 22 2018 by storyrt using Authoring Tools 1.10.20180419

def.Main = def.Main or {}
def.Main.states = def.Main.states or {}

def.Main.states.start = {
    active = {},
    actions = {
        {onevent = "begin", command = {"startSegment"}},
        {time = 0, commands = {{"cameraCalibrate", {"Both"}}}},
    },
    transitions = {
        {onevent = "done", dest = "progress", interrupt = true, pendingDownload = false},
    },
    duration = 0.01,
    looping = false,
    loopcount = 1,
}

def.Main.states.progress = {
    active = {"DEFAULT_LIGHT", "MainCameraRig", "progressicon"},
    actions = {
        {onevent = "begin", command = {"startSegment"}},
        {onevent = "begin", time = 0, commands = {{"actorParentToCamera", {"progressicon", "off", "off"}}}},
    },
    transitions = {
        {
            onevent = "update",
            conditions = {{"launcherInstallStatus", {"sennaway_launcher", "Installed"}}},
            dest = "launch",
            interrupt = true,
            pendingDownload = false,
        },
        {
            onevent = "update",
            conditions = {{"networkStatus", {"Any", "Disconnected"}}},
            dest = "no_network",
            interrupt = true,
            pendingDownload = false,
        },
    },
    duration = 3,
    looping = true,
}

def.Main.states.no_network = {
    active = {"DEFAULT_LIGHT", "MainCameraRig", "no_networkicon"},
    actions = {
        {onevent = "begin", command = {"startSegment"}},
        {onevent = "begin", time = 0, commands = {{"actorParentToCamera", {"no_networkicon", "off", "off"}}}},
    },
    transitions = {
        {
            onevent = "update",
            conditions = {{"networkStatus", {"Any", "Connected"}}},
            dest = "progress",
            interrupt = true,
            pendingDownload = false,
        },
    },
    duration = 1,
    looping = true,
}

def.Main.states.launch = {
    active = {},
    actions = {
        {onevent = "begin", command = {"startSegment"}},
        {onevent = "begin", time = 0, commands = {{"launchStory", {"sennaway_launcher"}}}},
    },
    transitions = {},
    duration = 1,
    looping = false,
    loopcount = 1,
}
