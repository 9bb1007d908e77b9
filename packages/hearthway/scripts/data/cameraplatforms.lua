def.cameraplatforms = {
    DefaultCameraPlatform = {
        type = "CameraPlatform",
        transform = {position = Vector3(0, 0, 0), rotation = Quaternion(0, 0, 0, 1)},
        components = {
            {
                name = "DefaultCameraPlatform",
                type = "CameraPlatformController",
                cameraName = "MainCamera",
                common = {focalLength = 50, nearClippingPlane = 0.1, farClippingPlane = 10000},
                mono = {boomLength = 10, squashPositive = 1, squashNegative = 1},
                stereo = {worldScalar = 1, ipdScalar = 1, fovScalar = 1, neckMultiplier = 0, eyeDistance = 0.065},
                behavior = {
                    initialHeading = 0,
                    pitchRemappingActive = 0,
                    pitchRemappingThreshold = 80,
                    pitchRemappingStartAngle = 60,
                },
            },
        },
    },
}
