#pragma once
// Which kind of device the game runs on. This build runs on desktops; tests set
// another kind to see what a screen does on that device.

namespace platform {

enum class DevicePlatform { Desktop, IPhone, Android };

class Device {
public:
    static DevicePlatform Platform();
    // Tests only: the kind Platform answers until ResetForTests.
    static void SetPlatformForTests(DevicePlatform platform);
    static void ResetForTests();
};

}  // namespace platform
