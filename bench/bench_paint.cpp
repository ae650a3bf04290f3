// SPDX-License-Identifier: MIT
// The hot path of the clock window: one tick painted into its surface, and the colour-key shape
// brought up to date afterwards.
#include "clock/clock_renderer.h"
#include "clock/transparency_shape.h"
#include "ui/image_canvas.h"

#include <benchmark/benchmark.h>

using namespace wendimore;

namespace {

// Steps a tenth of a second per call, as the timer does.
TimeOfDay tick(int n)
{
    const int ms = (n * 100) % (24 * 3600 * 1000);
    return TimeOfDay{ms / 3600000, ms / 60000 % 60, ms / 1000 % 60, ms % 1000};
}

void paintTick(benchmark::State &state, const FaceSettings &settings)
{
    const int w = int(state.range(0));
    const int h = int(state.range(1));
    QImage surface(w, h, QImage::Format_RGB32);
    surface.fill(Qt::white);
    const HandMeasures hands = computeHandMeasures(w, h, HandPercents{});
    int n = 0;
    for (auto _ : state) {
        ImageCanvas canvas(surface); // the painter is opened and closed every tick
        paintFace(canvas, w, h, settings, hands, tick(n++));
    }
    benchmark::DoNotOptimize(surface.constBits());
}

void BM_PaintTick(benchmark::State &state) { paintTick(state, FaceSettings{}); }
BENCHMARK(BM_PaintTick)->Args({200, 200})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

void BM_PaintTickCircleHatched(benchmark::State &state)
{
    FaceSettings s;
    s.frameRectangle = false;
    s.pattern = 7;
    paintTick(state, s);
}
BENCHMARK(BM_PaintTickCircleHatched)->Args({200, 200})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

// The same ticks through one painter kept open, to weigh opening it per tick.
void BM_PaintTickKeptPainter(benchmark::State &state)
{
    const int w = int(state.range(0));
    const int h = int(state.range(1));
    QImage surface(w, h, QImage::Format_RGB32);
    surface.fill(Qt::white);
    const HandMeasures hands = computeHandMeasures(w, h, HandPercents{});
    const FaceSettings settings;
    ImageCanvas canvas(surface);
    int n = 0;
    for (auto _ : state)
        paintFace(canvas, w, h, settings, hands, tick(n++));
}
BENCHMARK(BM_PaintTickKeptPainter)->Args({200, 200})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

// The see-through face at screen size: background in the key colour, a circle frame.
struct KeyedFace {
    KeyedFace() : surface(1920, 1080, QImage::Format_RGB32)
    {
        settings.frameRectangle = false;
        surface.fill(Qt::white);
    }
    void paint(int n)
    {
        ImageCanvas canvas(surface);
        paintFace(canvas, 1920, 1080, settings, hands, tick(n));
    }
    QImage surface;
    FaceSettings settings;
    HandMeasures hands = computeHandMeasures(1920, 1080, HandPercents{});
};

// A tick that moves only the hands. Argument 0: the whole surface is looked at; 1: only the areas
// of the hands that moved, as the clock window asks.
void BM_ShapeUpdateAfterTick(benchmark::State &state)
{
    const bool movedHandsOnly = state.range(0) != 0;
    KeyedFace face;
    TransparencyShape shape;
    int n = 0;
    face.paint(n);
    shape.update(face.surface, qRgb(255, 255, 255));
    for (auto _ : state) {
        state.PauseTiming();
        QRegion changed;
        if (movedHandsOnly)
            changed = changedArea(1920, 1080, face.hands, handEnds(1920, 1080, face.settings, face.hands, tick(n)),
                                  handEnds(1920, 1080, face.settings, face.hands, tick(n + 1)));
        face.paint(++n);
        state.ResumeTiming();
        benchmark::DoNotOptimize(shape.update(face.surface, qRgb(255, 255, 255), changed));
    }
}
BENCHMARK(BM_ShapeUpdateAfterTick)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One tick as the clock window paints it: only the areas of the hands that moved, through a
// clipped painter. The window's default face, and the see-through one at screen size.
void BM_PaintTickMovedHandsOnly(benchmark::State &state)
{
    const int w = int(state.range(0));
    const int h = int(state.range(1));
    FaceSettings settings;
    settings.frameRectangle = w < 1920;
    QImage surface(w, h, QImage::Format_RGB32);
    surface.fill(Qt::white);
    const HandMeasures hands = computeHandMeasures(w, h, HandPercents{});
    {
        ImageCanvas canvas(surface);
        paintFace(canvas, w, h, settings, hands, tick(0));
    }
    int n = 0;
    for (auto _ : state) {
        const QRegion changed = changedArea(w, h, hands, handEnds(w, h, settings, hands, tick(n)),
                                            handEnds(w, h, settings, hands, tick(n + 1)));
        ++n;
        ImageCanvas canvas(surface, changed);
        paintFace(canvas, w, h, settings, hands, tick(n));
    }
}
BENCHMARK(BM_PaintTickMovedHandsOnly)->Args({200, 200})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

// Nothing changed since the last update.
void BM_ShapeUpdateUnchanged(benchmark::State &state)
{
    KeyedFace face;
    face.paint(0);
    TransparencyShape shape;
    shape.update(face.surface, qRgb(255, 255, 255));
    for (auto _ : state)
        benchmark::DoNotOptimize(shape.update(face.surface, qRgb(255, 255, 255)));
}
BENCHMARK(BM_ShapeUpdateUnchanged)->Unit(benchmark::kMicrosecond);

// Every row scanned again, as after a resize or a new key colour.
void BM_ShapeFullRebuild(benchmark::State &state)
{
    KeyedFace face;
    face.paint(0);
    TransparencyShape shape;
    for (auto _ : state) {
        shape.reset();
        benchmark::DoNotOptimize(shape.update(face.surface, qRgb(255, 255, 255)));
    }
}
BENCHMARK(BM_ShapeFullRebuild)->Unit(benchmark::kMicrosecond);

} // namespace
