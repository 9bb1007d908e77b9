-- Created on Wed Aug 22 2018 by storyrt using Authoring Tools 1.10.20180419

def.cameras = {
    MainCameraRig = {
        type = "Actor",
        transform = {rotation = Quaternion(0, 0, 0, 1)},
        model = "hearthway:models/ostrelcamera.vkd",
        cameraSquash = {positive = 1, negative = 1},
        pitchRemap = {enable = 0, threshold = 80, startAngle = 60},
        animation = {
            progress = {"hearthway:anims/ostrelcamera_hearthway_progress.vkn", 0, 71, true},
            no_network = {"hearthway:anims/ostrelcamera_hearthway_no_network.vkn", 0, 23, true},
        },
        components = {
            {
                type = "CameraRigController",
                name = "CameraRigController",
                boomOrigin = "CameraPivot|CameraRoot|OstrelCamera|RootNode",
                boomEnd = "CameraAnchor|CameraPivot|CameraRoot|OstrelCamera|RootNode",
                fovBone = "OstrelCamera|RootNode",
                camera = "MainCamera",
            },
        },
    },

    MainCamera = {
        type = "Camera",
        transform = {position = Vector3(0, 0, 0)},
        components = {
            {type = "AudioListenerComponent", name = "AudioListenerComponent"},
            {
                type = "TriggerComponent",
                name = "TriggerComponent",
                mute = true,
                triggers = {
                    {type = "ray", origin = Vector3(0, 0, 0), dir = Vector3(0, 0, -1), layers = 0x00000001, mask = 0x00000000},
                    {type = "touch", layers = 0x00000020, mask = 0x00000000},
                },
            },
        },
        cameraOrientationMode = 0,
        pitchRemap = {enable = 0, threshold = 80, startAngle = 60},
        cameraSquash = {positive = 1, negative = 1},
        origProj = {type = "persp", fov = 48.7955, znear = 1, zfar = 10000000},
        proj = {type = "persp", fov = 48.7955, znear = 1, zfar = 10000000},
    },
}
