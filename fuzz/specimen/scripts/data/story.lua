local function on(event, ...) return {onevent = event, commands = {...}} end

local main = {
    a = {
        active = {"statue", "speaker", "lamp", "spot", "beamer", "bell", "choir"},
        looping = true,
        actions = {
            on("begin", {"startSegment"}, {"setGlobalVariableOp", {"x", "Set", 1}}, {"playSound", {"choir", 1, 0, "GlobalSurroundEmitter"}},
               {"playSound", {"bell", 1, 0, "speaker"}}, {"cameraSetFOV", {40, 1, "easeInOut"}}),
            {time = 0, oninterval = 0.1, command = {"setGlobalVariableOp", {"x", "Add", 1}}},
        },
        transitions = {{onevent = "update", dest = "b", condition = {"compareGlobalVariableOp", {"x", "GreaterThan", 4}}}},
    },
    b = {active = {"film", "zone"}, actions = {on("begin", {"startSegment"})}},
}
local side = {a = {duration = 1, actions = {on("done", {"checkpoint", {"end"}})}}}

def.atmospherics = {DefaultAtmospherics = {type = "Atmospherics"}}
def.renderviews.view = {scale = 1, viewFlag = -1, clearcolor = {0, 0, 0, 1}}
def.rgraph.bloom = {type = "RenderGraph", model = "specimen:models/bloom.vkd"}
def.rgraph.defaultrg = {mainview = "view", rendergraph = {
    {name = "mainview", type = RN_SCENE, camera = "MainCamera", inputBindings = {{type = RGIB_RENDER_VIEW, arg0 = "view"}}},
}}

def.story = {
    camera = "MainCamera",
    statemachines = {{"Main", main, "a"}, {"Side", side, "a"}},
    storyVariables = {relBasePath = ""},
    settings = {
        audio = {hrtf = "specimen:sound/head.vkhrtf", ambisonicFormat = 0, surround = true},
        multithreading = {enabled = true, threadCount = 2},
        posteffects = {idealMaxSide = 16, globalScalar = 1, upScale = true},
        display = {stereo = {
            interpupillaryDistanceScalar = 1, worldScalar = 1, fovScalar = 1, initialYawDelta = 0, boomScaler = 1,
            neckLengthScalar = 1, elevatorMin = 0, elevatorMax = 1, translationX = 0, translationScalerY = 1,
            baselineCameraHeight = 100, maxMotionControllers = 2, canToggleMirrorMode = true, splashPath = "splash.dds",
        }},
    },
}

-- Kept in the tree, where the fuzzers find it and make it the `debug` flags.
def.debug = {
    overlay = true, info = true, showVariables = true, showBroadcastEvents = true, triggers = true, triggerNames = true,
    camera = true, audioEmitters = true, audioOccluders = true, displayTimeCode = false, fontsize = 14,
    displayTimeCodeZeroPadding = 4, textcolor = {1, 1, 1, 1},
}
