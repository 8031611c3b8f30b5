/*
 * Keeps one process-wide device kind, Desktop at start, which stays as tests set it until reset.
 */
#include "platform/app/Device.h"

namespace platform {

namespace {
DevicePlatform g_platform = DevicePlatform::Desktop;
}

DevicePlatform Device::Platform() {
    return g_platform;
}

void Device::SetPlatformForTests(DevicePlatform platform) {
    g_platform = platform;
}

void Device::ResetForTests() {
    g_platform = DevicePlatform::Desktop;
}

}  // namespace platform
