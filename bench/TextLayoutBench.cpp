/*
 * Times the layout of one long message with a font filled in by hand.
 */
#include "render/Font.h"
#include "render/TextLayout.h"
#include <benchmark/benchmark.h>
#include <string>

namespace {

// A message box's worth of text: 255 characters, wrapped and centred.
void BM_TextLayoutFullMessage(benchmark::State& state) {
    Font font;
    font.size = 18;
    font.textureWidth = 256;
    font.textureHeight = 128;
    // Characters 33 to 126 get a glyph; the space, 32, is left without one.
    for (int c = 33; c < 127; ++c) font.glyphs[c] = Glyph{uint16_t(c), 0, 11, 14, 0, 3, 10};
    std::string text;
    while (text.size() < 255) text += "Velmire waits beyond the tarn. ";
    // The sentence has 31 characters, so the loop ends at 279.
    text.resize(255);
    TextLayout layout;
    const TextStyle style{18, 420.0f, {0.5f, 0.5f}, {1, 1, 1}, 0};
    for (auto _ : state) {
        layout.run(&font, text.c_str(), style);
        benchmark::DoNotOptimize(layout.positions.data());
    }
}
BENCHMARK(BM_TextLayoutFullMessage);

} // namespace
