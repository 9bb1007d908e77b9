-- Created on Wed Aug 22 2018 by storyrt using Authoring Tools 1.10.20180419

local modules = {
    "videos", "audio", "cameras", "lights", "triggers", "particles", "atmospherics", "cameraplatforms", "actors",
    "flipbooks", "states", "story",
}
for _, name in ipairs(modules) do
    require(Platform.package .. "/scripts/data/" .. name)
end
