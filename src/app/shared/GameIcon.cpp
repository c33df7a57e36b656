/*
 * Paints a square ARGB icon pixel by pixel: a shaded orange disc with a darker rim and a
 * highlight, then a green tilted ellipse for a leaf drawn over it. Pixels outside both stay 0,
 * fully transparent.
 */
#include "app/shared/GameIcon.h"

#include <algorithm>
#include <cmath>

namespace {
// Clamping before the cast makes overflow saturate instead of wrap: 255 * 1 + 120 of shine is 375
// and gives 255.
uint8_t Channel(double v) {
    return uint8_t(std::clamp(v, 0.0, 255.0));
}
} // namespace

TPixelImage MakeGameIcon(int size) {
    TPixelImage icon;
    icon.Width = icon.Height = size;
    icon.Pixels.assign(size_t(size) * size, 0);
    // For size 32: cx = 16, cy = 17.92, r = 12.8, the disc sitting a little below the middle.
    const double s = size, cx = s * 0.5, cy = s * 0.56, r = s * 0.40;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            double px = x + 0.5, py = y + 0.5;
            double d = std::hypot(px - cx, py - cy);
            uint32_t color = 0;
            if (d <= r + 1) {
                // Radial shading with a highlight up and to the left, a dark rim.
                double light = 1.0 - 0.55 * d / r;
                double h = std::hypot(px - (cx - r * 0.35), py - (cy - r * 0.35)) / r;
                double shine = std::max(0.0, 1.0 - h * 2.2) * 120;
                // Alpha ramps from 1 at distance r to 0 at r + 1, smoothing the disc's outline.
                double edge = std::clamp(r + 1 - d, 0.0, 1.0);
                bool rim = d > r - s / 24.0;
                double red = rim ? 150 : 255 * light + shine, green = rim ? 70 : 150 * light + shine,
                       blue = rim ? 10 : 30 * light + shine;
                color = ARGB(Channel(255 * edge), Channel(red), Channel(green), Channel(blue));
            }
            // The leaf: an ellipse tilted up and to the right of the stem.
            double lx = px - (cx + s * 0.12), ly = py - (cy - r - s * 0.02);
            double a = 0.6, u = lx * std::cos(a) + ly * std::sin(a), v = -lx * std::sin(a) + ly * std::cos(a);
            // Tested after the disc, so leaf pixels replace the disc's colour where both overlap.
            if ((u * u) / (s * s * 0.03) + (v * v) / (s * s * 0.006) <= 1.0)
                color = ARGB(255, 60, Channel(150 + v * 8), 50);
            icon.Pixels[size_t(y) * size + x] = color;
        }
    return icon;
}
