-- Created on Wed Aug 22 2018 by storyrt using Authoring Tools 1.10.20180419

local function motionController(model, direction)
    return {
        type = "Actor",
        model = model,
        active = false,
        viewFlags = -1,
        transform = {position = Vector3(0, 0, 0), scale = Vector3(1, 1, 1), rotation = Quaternion(0, 0, 0, 1)},
        components = {
            {name = "motioncontrollercomponent", type = "KxMotionController"},
            {
                type = "TriggerComponent",
                name = "TriggerComponent",
                triggers = {
                    {type = "ray", origin = Vector3(0, 0, 0), dir = direction, layers = 0x00000010, mask = 0x00000000},
                },
            },
        },
    }
end

def.controllers = def.controllers or {}
def.controllers.motioncontrollervive = motionController("common:models/vr_controller_vive.vkd", Vector3(0, 0, -1))
def.controllers.motioncontrollerqx = motionController("common:models/qxcontroller.vkd", Vector3(0, -0.258819, -0.965926))

def.renderviews = def.renderviews or {}
def.renderviews.defaultrgview = {
    renderDebug = true,
    viewFlag = -1,
    scale = 1,
    surfaces = {
        {attachment = RTA_COLOR0, type = RTF_TEXTURE2D, format = PF_RGBA8},
        {attachment = RTA_DEPTH_STENCIL, type = RTF_TEXTURE2D, format = PF_DEPTH24_STENCIL8},
    },
    clearcolor = Color(0, 0, 0, 1),
    alpharange = {min = 1, max = 1},
}

def.rgraph = def.rgraph or {}
def.rgraph.defaultrg = {
    name = "defaultrg",
    mainview = "defaultrgview",
    debugview = "defaultrgview",
    rendergraph = {
        {
            name = "mainview",
            type = RN_SCENE,
            camera = "MainCamera",
            passId = 0,
            actors = {},
            inputBindings = {{type = RGIB_RENDER_VIEW, arg0 = "defaultrgview", arg1 = RTA_COLOR0}},
        },
    },
}

def.story = {
    version = version("1.10.20180419"),
    camera = "MainCamera",
    view = def.renderviews.Default,
    statemachines = {{"Main", def.Main.states, "start"}},
    settings = {
        audio = {hrtf = "common:audio/biquad_hrtf_sadie_ku100_order_12_foa.vkhrtf", ambisonicFormat = 0},
        display = {
            stereo = {
                interpupillaryDistanceScalar = 1,
                initialYawDelta = 0,
                maxMotionControllers = 0,
                canToggleMirrorMode = true,
                fovScalar = 1,
                neckLengthScalar = 1,
                boomScaler = 0,
                translationX = 0,
                translationY = 0,
                translationZ = 0,
                baselineCameraHeight = 100,
                splashPath = "common/textures/vrsplash.dds",
            },
            defaultDisplayMode = "stereo",
        },
    },
    storyVariables = {note = ""},
}

if Platform.android then
    debug = debug or {}
    debug.overlay = false
    debug.info = false
    debug.showVariables = false
    debug.showBroadcastEvents = false
    debug.triggers = false
    debug.triggerNames = false
    debug.camera = false
    debug.audioEmitters = false
    debug.disableCheckpoints = false
    debug.fontsize = 14
    debug.textcolor = Color(1, 1, 1, 1)
end
