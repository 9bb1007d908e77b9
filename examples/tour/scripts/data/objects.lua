-- An object exists while some state lists it as active. Y is up, and the viewer starts out looking along -Z.

local function actor(model, x, z)
    return {type = "Actor", model = "tour:models/" .. model .. ".vkd", transform = {position = Vector3(x, -1.6, z)}}
end

-- A look-at trigger broadcasts its events when the viewer's gaze enters or leaves one of its spheres.
local function gaze(event, height, radius)
    return {type = "LookAtTrigger", name = "gaze", onenter = event, volumes = {{offset = Vector3(0, height, 0), radius = radius}}}
end

def.lights.sun = {type = "DirectionalLight", diffuse = Vector3(1, 0.95, 0.8)}

def.actors.fountain = actor("fountain", 0, -12)

def.actors.lantern = actor("lantern", -4, -8)
def.actors.lantern.components = {
    gaze("lantern_seen", 1.8, 1),
    -- Sounds find an emitter by its object's name, so the component must be named like this.
    {
        type = "AudioEmitterComponent",
        name = "lantern__audioemittercomponent",
        spatialType = "3D",
        distanceAttenuation = {"Linear", 2, 40, 1, 0}, -- full volume within 2 units, none beyond 40
    },
}
-- Animations are listed by the state in which they play: first frame, last frame, looping.
def.actors.lantern.animation = {admire = {"tour:anims/lantern_swing.vkn", 0, 47, false}}

def.actors.gate = actor("gate", 5, -10)
def.actors.gate.components = {gaze("gate_seen", 1.5, 1.4)}

def.audioclips = {chime = {type = "AudioClip", uri = "tour:sound/chime.json"}}
