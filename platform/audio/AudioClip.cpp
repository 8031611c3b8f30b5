/*
 * Reads a whole sound file through libsndfile into interleaved 16-bit samples, checking the header
 * before any memory is set aside for them. A file that cannot be opened or has unusable figures is
 * logged and answers null.
 */
#include "platform/audio/AudioClip.h"

#include <sndfile.h>

#include "platform/log/Log.h"

namespace platform {

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& file, std::string name) {
    SF_INFO info{};
    SNDFILE* f = sf_open(file.c_str(), SFM_READ, &info);
    if (!f) {
        LogError("audio clip '{}': cannot read {}: {}", name, file, sf_strerror(nullptr));
        return nullptr;
    }
    // Guard against absurd headers before allocating (an hour of 8-channel sound).
    constexpr sf_count_t kMaxSamples = sf_count_t(48000) * 3600 * 8;
    if (info.channels <= 0 || info.samplerate <= 0 || info.frames < 0 ||
        info.frames * info.channels > kMaxSamples) {
        LogError("audio clip '{}': {} has an unusable format", name, file);
        sf_close(f);
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->channels = info.channels;
    clip->sampleRate = info.samplerate;
    clip->samples.resize(static_cast<std::size_t>(info.frames * info.channels));
    // The count here is in frames, not samples; one stereo frame is two samples.
    const sf_count_t got = sf_readf_short(f, clip->samples.data(), info.frames);
    sf_close(f);
    // Trims to what was really read: if 1000 stereo frames were announced but 900 arrived, 1800
    // samples remain.
    clip->samples.resize(static_cast<std::size_t>(std::max<sf_count_t>(0, got) * info.channels));
    return clip;
}

}  // namespace platform
