// A busy screen off-screen at the design resolution: 500 images from an atlas
// and 200 runs of glyph quads from a font texture, interleaved as list items
// (an icon, then its label) are. Other work on the machine moves the times a
// lot: compare runs with --benchmark_repetitions, best and median.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <sys/resource.h>

#include <chrono>

#include "platform/render/DrawList.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/Renderer.h"

namespace {

// CPU seconds of every thread of the process: the software rasteriser works on
// its own threads, which the benchmark's own CPU time does not see.
double ProcessCpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

using platform::Texture;
using platform::UIDrawCommand;
using platform::UIDrawList;

void AddQuadRun(UIDrawList& list, const Texture* texture, glm::vec2 at, glm::vec2 size, int count,
                float advance, glm::vec4 uv, glm::vec4 color) {
    UIDrawCommand cmd;
    cmd.texture = texture;
    cmd.firstIndex = static_cast<uint32_t>(list.indices.size());
    for (int i = 0; i < count; ++i) {
        const uint32_t base = static_cast<uint32_t>(list.vertices.size());
        const float x0 = at.x + i * advance, y0 = at.y, x1 = x0 + size.x, y1 = y0 + size.y;
        list.vertices.push_back({{x0, y0}, {uv.x, uv.w}, color});
        list.vertices.push_back({{x1, y0}, {uv.z, uv.w}, color});
        list.vertices.push_back({{x1, y1}, {uv.z, uv.y}, color});
        list.vertices.push_back({{x0, y1}, {uv.x, uv.y}, color});
        for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) list.indices.push_back(base + k);
    }
    cmd.indexCount = static_cast<uint32_t>(list.indices.size()) - cmd.firstIndex;
    list.commands.push_back(cmd);
}

std::shared_ptr<Texture> Pattern(const char* name, int size) {
    auto t = Texture::Make(name, size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            uint8_t* p = &t->pixels[(static_cast<std::size_t>(y) * size + x) * 4];
            p[0] = static_cast<uint8_t>(x * 255 / size);
            p[1] = static_cast<uint8_t>(y * 255 / size);
            p[2] = 128;
            p[3] = ((x / 8 + y / 8) % 2) ? 255 : 160;
        }
    return t;
}

void BM_RenderBusyScreen(benchmark::State& state) {
    auto context = platform::OffscreenContext::Create();
    if (!context) {
        state.SkipWithError("no off-screen GL context");
        return;
    }
    auto renderer = platform::Renderer::Create();
    auto atlas = Pattern("atlas", 1024);
    auto font = Pattern("font", 512);

    UIDrawList list;
    int texts = 0;
    for (int i = 0; i < 500; ++i) {
        const glm::vec2 at{static_cast<float>((i * 137) % 620),
                           static_cast<float>((i * 71) % 1180)};
        const float s = 60.0f + (i % 5) * 10.0f;
        const float u = (i % 8) / 8.0f, v = ((i / 8) % 8) / 8.0f;
        AddQuadRun(list, atlas.get(), at, {s, s}, 1, 0, {u, v, u + 0.125f, v + 0.125f},
                   {1, 1, 1, 1});
        // Two of every five images carry a label of eight glyphs.
        if (i % 5 < 2 && texts < 200) {
            AddQuadRun(list, font.get(), at + glm::vec2(0, -22), {18, 20}, 8, 14,
                       {0, 0, 0.0625f, 0.0625f}, {1, 1, 0.8f, 1});
            ++texts;
        }
    }
    const double cpuStart = ProcessCpuSeconds();
    double submitMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        renderer->BeginFrame(720, 1280);
        renderer->DrawUI(list);
        renderer->EndFrame();
        submitMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        glFinish();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["all_threads_cpu_ms"] = (ProcessCpuSeconds() - cpuStart) * 1000.0 / frames;
    // Building and handing over the frame, before the rasteriser's threads take it:
    // the part of a frame that more threads do not shorten.
    state.counters["submit_ms"] = submitMs / frames;
    state.counters["draw_calls"] = renderer->stats().drawCalls;
    state.counters["triangles"] = renderer->stats().triangles;
    state.counters["text_runs"] = texts;
}
BENCHMARK(BM_RenderBusyScreen)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor under every frame: clearing the target and waiting for it.
void BM_RenderEmptyFrame(benchmark::State& state) {
    auto context = platform::OffscreenContext::Create();
    if (!context) {
        state.SkipWithError("no off-screen GL context");
        return;
    }
    auto renderer = platform::Renderer::Create();
    for (auto _ : state) {
        renderer->BeginFrame(720, 1280);
        renderer->EndFrame();
        glFinish();
    }
}
BENCHMARK(BM_RenderEmptyFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
