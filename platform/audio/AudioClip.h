#pragma once
// A decoded sound: interleaved 16-bit samples, ready for any output.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct AudioClip {
    std::string name;
    int channels = 0;
    int sampleRate = 0;
    std::vector<int16_t> samples;  // interleaved, channels per frame

    std::size_t frames() const { return channels > 0 ? samples.size() / channels : 0; }
    // Seconds of sound.
    float length() const {
        return sampleRate > 0 ? static_cast<float>(frames()) / static_cast<float>(sampleRate) : 0;
    }

    // Decodes a sound file (ogg, wav, mp3, flac: whatever libsndfile reads);
    // null (logged) when it is missing or unreadable.
    static std::shared_ptr<AudioClip> LoadFile(const std::string& file, std::string name);
};

}  // namespace platform
