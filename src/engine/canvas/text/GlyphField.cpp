/*
 * Draws a glyph at three times the field's resolution, finds how far the fine pixels lie from ink
 * and from paper, and keeps one result in nine as a byte. MakeGlyphField gets the coverage from
 * Fonts and calls SquaredDistances once for each direction. Each call seeds a grid from the
 * coverage and runs LineTransform down the columns, then along the rows. Distances stay squared
 * until both passes are done, since only squares can be added up axis by axis.
 */
#include "engine/canvas/text/GlyphField.h"

#include <algorithm>
#include <cmath>

namespace {

// Distances are measured on a finer grid, whose steps would otherwise show in large letters.
constexpr int Oversampling = 3;
constexpr float Far = 1e9f;

// Turns one row or column of squared distances into the lower envelope of the parabolas rooted at its
// cells (the transform of Felzenszwalb and Huttenlocher).
class LineTransform {
public:
    explicit LineTransform(int longest) : _heights(longest), _roots(longest), _starts(longest + 1) {}

    void Apply(float* cells, int count, int stride) {
        // The result overwrites the cells, so the heights are copied out first.
        for (int i = 0; i < count; ++i)
            _heights[i] = cells[i * stride];

        int last = 0;
        _roots[0] = 0;
        _starts[0] = -Far;
        for (int i = 1; i < count; ++i) {
            // If the new parabola dips below the last one no later than where that one starts, the
            // last is lowest nowhere and is dropped.
            while (last > 0 && Crossing(_roots[last], i) <= _starts[last])
                --last;
            _starts[last + 1] = Crossing(_roots[last], i);
            _roots[++last] = i;
        }

        for (int i = 0, k = 0; i < count; ++i) {
            while (k < last && _starts[k + 1] < i)
                ++k;
            cells[i * stride] = _heights[_roots[k]] + (i - _roots[k]) * (i - _roots[k]);
        }
    }

private:
    float Crossing(int a, int b) const { return (_heights[b] - _heights[a] + b * b - a * a) / (2 * (b - a)); }

    std::vector<float> _heights;
    std::vector<int> _roots;
    std::vector<float> _starts;
};

// For each cell of a grid that holds the glyph with a margin, its squared distance to the ink or to the
// paper.
std::vector<float> SquaredDistances(const GlyphCoverage& coverage, glm::ivec2 size, bool toInk) {
    constexpr int margin = GlyphField::Margin * Oversampling;
    // The margin starts as pure paper: Far from ink, at no distance from paper.
    std::vector<float> grid(size.x * size.y, toInk ? Far : 0);
    for (int y = 0; y < coverage.Size.y; ++y) {
        for (int x = 0; x < coverage.Size.x; ++x) {
            const float ink = coverage.Pixels[y * coverage.Size.x + x] / 255.f;
            const float share = toInk ? ink : 1 - ink;
            // The edge is placed inside a partly covered pixel: a quarter of ink puts it 0.25 from
            // the ink, and half or more gives 0.
            const float gap = std::max(0.f, 0.5f - share);
            grid[(y + margin) * size.x + x + margin] = share == 0 ? Far : gap * gap;
        }
    }

    LineTransform transform(std::max(size.x, size.y));
    for (int x = 0; x < size.x; ++x)
        transform.Apply(&grid[x], size.y, size.x);
    // Only the middle row of each three is finished, as MakeGlyphField samples rows 1, 4, 7 and so
    // on. Its loops must keep the same start and step.
    for (int y = Oversampling / 2; y < size.y; y += Oversampling)
        transform.Apply(&grid[y * size.x], size.x, 1);
    return grid;
}

} // namespace

GlyphField MakeGlyphField(const Fonts& fonts, const Glyph& glyph) {
    const GlyphCoverage coverage = fonts.Rasterise(glyph, GlyphField::PixelsPerEm * Oversampling);
    if (coverage.Pixels.empty())
        return {};

    GlyphField field;
    // Rounds up, so 100 fine pixels take 34 cells, and 52 with both margins.
    field.Size = (coverage.Size + Oversampling - 1) / Oversampling + 2 * GlyphField::Margin;
    field.TopLeft = glm::vec2(coverage.Bearing) / static_cast<float>(GlyphField::PixelsPerEm * Oversampling) +
                    glm::vec2(-GlyphField::Reach, GlyphField::Reach);

    const glm::ivec2 fine = field.Size * Oversampling;
    const std::vector<float> toInk = SquaredDistances(coverage, fine, true);
    const std::vector<float> toPaper = SquaredDistances(coverage, fine, false);
    for (int y = Oversampling / 2; y < fine.y; y += Oversampling) {
        for (int x = Oversampling / 2; x < fine.x; x += Oversampling) {
            const float outside = std::sqrt(toInk[y * fine.x + x]) - std::sqrt(toPaper[y * fine.x + x]);
            // The edge gives 0.5, 27 fine steps outside give 0 and 27 inside give 1; beyond that
            // the clamp holds.
            const float value = 0.5f - 0.5f * outside / (GlyphField::Margin * Oversampling);
            field.Values.push_back(static_cast<uint8_t>(std::lround(std::clamp(value, 0.f, 1.f) * 255)));
        }
    }
    return field;
}
