-- Created on Wed Aug 22 2018 by storyrt using Authoring Tools 1.10.20180419

def.lights = {
    DEFAULT_LIGHT = {
        type = "DirectionalLight",
        diffuse = Vector3(1, 1, 1),
        wrap = 0.5,
        aspectRatio = 1,
        transform = {rotation = Quaternion(1, 0, 0, -1.25663706144)},
    },
}
