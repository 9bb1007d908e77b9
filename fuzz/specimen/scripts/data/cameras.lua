def.cameras.MainCameraRig.components[1].fovBone = "Camera|RootNode"
def.cameras.MainCameraRig.components[1].dragSensitivity = 0.002

def.cameras.MainCamera = {
    type = "Camera", proj = persp(60, 0.1, 1000), origProj = persp(60, 0.1, 1000), cameraOrientationMode = 0,
    pitchRemap = {enable = 1, threshold = 80, startAngle = 60}, cameraSquash = {positive = 1, negative = 1},
    components = {
        {type = "AudioListenerComponent", name = "listener"},
        {type = "TriggerComponent", name = "TriggerComponent", mute = true,
         triggers = {{type = "ray", dir = {0, 0, -1}, layers = 1}, {type = "touch", layers = 32}}},
    },
}

def.cameras.drone = {
    type = "Camera", proj = ortho(-1, 1, -1, 1, 0.1, 100),
    components = {
        {type = "FlyCameraController", name = "fly"},
        {type = "DragController", name = "drag", sensitivity = 0.01},
        {type = "SensorController", name = "sensor"},
    },
}

def.cameras.platform = {
    type = "CameraPlatform", model = "specimen:models/statue.vkd",
    components = {{
        type = "CameraPlatformController", name = "platform", cameraName = "MainCamera",
        motion = {boneName = "Head|RootNode"},
        common = {focalLength = 50, nearClippingPlane = 0.1, farClippingPlane = 1000, orientationMode = 0},
        mono = {boomLength = 10, squashPositive = 1, squashNegative = 1},
        stereo = {worldScalar = 1, ipdScalar = 1, fovScalar = 1, neckMultiplier = 1, eyeDistance = 0.065},
        behavior = {initialHeading = 10, pitchRemappingActive = 1, pitchRemappingThreshold = 80,
                    pitchRemappingStartAngle = 60},
    }},
}
