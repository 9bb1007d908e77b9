local function pose(z)
    return {position = {0, 0, z}, rotation = {0, 0, 0, 1}, scale = {1, 1, 1}}
end

local nod = {"specimen:anims/nod.vkn", 0, 3, true, true}
local pages = {"specimen:pages.dds", 0, 3, true, false, "stone", "diffuse"}

def.actors = {
    statue = {
        type = "Actor", model = "specimen:models/statue.vkd", transform = pose(-5), boneRadius = 1, viewFlags = 1,
        viewTags = {"tag"}, animation = {a = nod, b = nod}, flipbooks = {pages = pages},
        attachments = {{name = "hat", boneName = "Hat|Head|RootNode"}},
        components = {{type = "LookAtTrigger", name = "gaze", onenter = "seen", onexit = "lost", onupdate = "ping1",
                       debug = true, heightmin = -5, heightmax = 5,
                       volumes = {{offset = {0, 0, 0}, radius = 2, bone = "Head|RootNode"}}}},
    },
    hat = {type = "Actor", model = "specimen:models/hat.vkd", components = {{type = "Detector", name = "eye"}}},
    group = {type = "Transform", children = {{type = "Transform", name = "child", transform = pose(1)}}},
    twin = {type = "ActorRef", ref = "statue", transform = pose(2)},
    either = {type = "Selector", switch = "controllerType", case = {"hat", "group"}},
    speaker = {type = "Transform", transform = pose(-2), components = {{
        type = "AudioEmitterComponent", name = "speaker__audioemittercomponent", spatialType = "3D", debug = true,
        distanceAttenuation = {"Linear", 1, 10, 1, 0}, angularAttenuation = {"Linear", 10, 90, 1, 0},
        occlusion = true, environmentalReverbMix = 0.5, motionSimulation = {doppler = {true, 0, 9}},
    }}},
    wall = {type = "Transform", transform = pose(-1), components = {
        {type = "AudioOccluderComponent", name = "wall", size = {2, 2}, absorption = 1, thickness = 1, falloff = 1},
    }},
    zone = {type = "Actor", model = "specimen:models/statue.vkd", transform = pose(-3), components = {{
        type = "TriggerComponent", name = "TriggerComponent", onenter = "seen", onexit = "lost", debug = true,
        triggers = {
            {type = "sphere", origin = {0, 0, 0}, radius = 1, layers = 2, mask = 49, bone = "Head|RootNode"},
            {type = "cone", dir = {0, 0, 1}, angle = 20, useFov = false, scaleFov = 1, layers = 2, mask = 1},
            {type = "frustum", useViewFrustum = false, fov = 40, aspectRatio = 1, znear = 1, zfar = 9, mask = 1},
            {type = "convexhull", vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
             indices = {0, 2, 1, 0, 1, 3, 0, 3, 2, 1, 2, 3}, layers = 2, mask = 1},
        },
    }}},
    sparks = {type = "Particles", shader = "specimen:sparks.pfx"},
    book = {type = "Flipbook", flipbook = {a = pages, c = pages}},
    mist = {type = "Fog", fogtype = 1, fogcolor = {1, 1, 1}, fogstart = 1, fogend = 9},
    mirror = {type = "RenderView", camera = "MainCamera", order = 1, alphaRange = {0, 1}, clearcolor = {0, 0, 0},
              rendertarget = def.rendertargets.depth_shadowLight},
    floor = {type = "Actor", model = "specimen:models/statue.vkd",
             components = {{type = "CameraLevel", name = "level", boneName = "Head|RootNode", offset = 1}}},
}

def.videos = {film = {type = "Video360", videoUri = "specimen:film.mpd", audioClip = "bell", autoplay = true,
                      fps = 30, startFrame = 0, endFrame = 60, video = {a = {"a", "film", 0, 30, true}}}}

def.lights = {
    lamp = {type = "PointLight", range = {1, 9}, diffuse = {1, 1, 1}, wrap = 0.5},
    sun = {type = "DirectionalLight"},
    spot = {type = "Quillmere", spotAngle = {10, 20}},
    glow = {type = "AmbientLight"},
    beamer = {type = "PerspectiveProjector", range = {1, 9}, spotAngle = {30}, cookie = "specimen:cookie.dds"},
    slide = {type = "OrthographicProjector", range = {1, 9}},
}

local bell = "specimen:sound/bell.json"
def.audio = {band = {type = "AudioTable", clips = {drum = {uri = bell, quantization = {offset = 0, interval = 1}}}}}
def.audioclips = {
    bell = {type = "AudioClip", uri = bell},
    choir = {type = "AudioClip", uri = "specimen:sound/choir.wav", surround = true},
}
