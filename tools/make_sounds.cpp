// Makes a short, distinct placeholder sound for every clip the game's cues play,
// so every cue resolves on a fresh build: make_sounds <output folder>.
//
// Writes <name>.wav (16-bit mono) for each music and effect clip, and
// prefabsList.sounds.txt with the matching preload-list lines
// ("<name>.wav,sounds/<name>") for the preload list to take in.

#include <sndfile.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/CAudioHelper.h"

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

uint32_t Hash(const std::string& s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

// Appends one tone with a short attack and release, so notes do not click.
void Tone(std::vector<short>& out, double freq, double seconds, double level) {
    const int n = static_cast<int>(seconds * kRate);
    const int ramp = std::min(n / 4, kRate / 200);
    for (int i = 0; i < n; ++i) {
        double env = 1.0;
        if (i < ramp) env = double(i) / ramp;
        if (i > n - ramp) env = double(n - i) / ramp;
        const double v = std::sin(2 * kPi * freq * i / kRate) * env * level;
        out.push_back(static_cast<short>(v * 32767));
    }
}

// Notes of a pentatonic scale, so every placeholder sounds tolerable.
double Note(int step) {
    static const int kScale[] = {0, 2, 4, 7, 9};
    const int octave = step / 5;
    return 220.0 * std::pow(2.0, (kScale[step % 5] + 12 * octave) / 12.0);
}

// The first two notes come from the clip's place in the list (so no two clips
// sound alike), the rest from its name.
std::vector<short> Effect(const std::string& name, int index) {
    const uint32_t h = Hash(name);
    std::vector<short> s;
    Tone(s, Note(5 + index % 10), 0.07, 0.5);
    Tone(s, Note(5 + index / 10), 0.07, 0.5);
    const int more = h % 3;
    for (int i = 0; i < more; ++i) Tone(s, Note(5 + (h >> (3 * i + 2)) % 10), 0.07, 0.5);
    return s;
}

std::vector<short> Music(const std::string& name) {
    const uint32_t h = Hash(name);
    std::vector<short> s;
    // Two bars of eight notes; the loop restarts where it began.
    for (int bar = 0; bar < 2; ++bar)
        for (int i = 0; i < 8; ++i) Tone(s, Note((h >> ((i + bar) % 10 * 3)) % 10), 0.25, 0.3);
    return s;
}

bool Write(const std::filesystem::path& file, const std::vector<short>& samples) {
    SF_INFO info{};
    info.channels = 1;
    info.samplerate = kRate;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(file.string().c_str(), SFM_WRITE, &info);
    if (!f) {
        std::fprintf(stderr, "make_sounds: cannot write %s: %s\n", file.string().c_str(),
                     sf_strerror(nullptr));
        return false;
    }
    const sf_count_t wrote = sf_writef_short(f, samples.data(), sf_count_t(samples.size()));
    sf_close(f);
    return wrote == sf_count_t(samples.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sounds <output folder>\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    std::ofstream list(out / "prefabsList.sounds.txt", std::ios::binary);
    bool ok = static_cast<bool>(list);
    for (const char* name : CAudioHelper::kMusicClips) {
        ok = Write(out / (std::string(name) + ".wav"), Music(name)) && ok;
        list << name << ".wav,sounds/" << name << "\n";
    }
    int index = 0;
    for (const char* name : CAudioHelper::kSoundClips) {
        ok = Write(out / (std::string(name) + ".wav"), Effect(name, index++)) && ok;
        list << name << ".wav,sounds/" << name << "\n";
    }
    return ok ? 0 : 1;
}
