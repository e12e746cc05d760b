/*
 * Turns shapes into pixels on a canvas of premultiplied floats. Each shape method only describes a
 * signed distance and hands it to Fill, which converts it to edge coverage, asks the paint for a
 * colour and blends that over what is already there. The order of calls is therefore the order of
 * layers. Paints give straight alpha; Fill premultiplies it and SavePng divides it out again.
 */
#include "tools/art/Painter.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace art {

Rgba Hex(const char* hex, float alpha) {
    unsigned r = 0, g = 0, b = 0, a = 255;
    // The count of parsed pairs tells the two forms apart: "#ff6a5a" yields 3, so alpha stays 255.
    // The alpha argument then scales whatever alpha the text gave.
    const int n = std::sscanf(hex, "#%02x%02x%02x%02x", &r, &g, &b, &a);
    if (n < 4) a = 255;
    return Rgba{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f * alpha};
}

Rgba Mix(Rgba a, Rgba b, float t) {
    // The clamp lets gradients hold their end colours outside their range.
    t = std::clamp(t, 0.0f, 1.0f);
    return Rgba{a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t, a.A + (b.A - a.A) * t};
}

Rgba Shade(Rgba c, float f) {
    if (f <= 1.0f) return Rgba{c.R * f, c.G * f, c.B * f, c.A};
    // Above 1 the excess is the share of the way to white: a factor of 1.5 lifts 0.4 to 0.7, and 2
    // gives pure white.
    const float t = f - 1.0f;
    return Rgba{c.R + (1 - c.R) * t, c.G + (1 - c.G) * t, c.B + (1 - c.B) * t, c.A};
}

Paint Solid(Rgba c) {
    return [c](float, float) { return c; };
}

Paint Vertical(Rgba top, Rgba bottom, float y0, float y1) {
    return [=](float, float y) { return Mix(top, bottom, (y - y0) / std::max(1e-3f, y1 - y0)); };
}

Paint Radial(Rgba inner, Rgba outer, P c, float radius) {
    return [=](float x, float y) { return Mix(inner, outer, std::hypot(x - c.X, y - c.Y) / radius); };
}

Painter::Painter(int width, int height)
    : m_width(width), m_height(height), m_pixels(width * height, Rgba{0, 0, 0, 0}) {}

void Painter::Fill(const std::function<float(float, float)>& distance, const Paint& paint, float softness) {
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            // Coverage is one half exactly on the edge and ramps over softness pixels: with 1 it
            // runs from full at -0.5 to none at 0.5. Softness must be above zero.
            const float coverage = std::clamp(0.5f - distance(px, py) / softness, 0.0f, 1.0f);
            if (coverage <= 0.0f) continue;
            const Rgba c = paint(px, py);
            const float a = c.A * coverage;
            Rgba& d = m_pixels[y * m_width + x];
            d.R = c.R * a + d.R * (1 - a);
            d.G = c.G * a + d.G * (1 - a);
            d.B = c.B * a + d.B * (1 - a);
            d.A = a + d.A * (1 - a);
        }
}

float RoundRectDistance(float px, float py, float x, float y, float w, float h, float radius) {
    // A radius beyond half the shorter side would turn the straight parts negative; at exactly
    // half, the shape is a pill.
    radius = std::min({radius, w * 0.5f, h * 0.5f});
    const float cx = x + w * 0.5f, cy = y + h * 0.5f;
    // Symmetry folds the point into one quadrant, measured from the corner's centre. For a 60 by
    // 60 box with radius 14, the middle of a side gives q = (-16, 14) and distance 0, and the
    // centre gives -30.
    const float qx = std::abs(px - cx) - (w * 0.5f - radius);
    const float qy = std::abs(py - cy) - (h * 0.5f - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

void Painter::RoundRect(float x, float y, float w, float h, float radius, const Paint& paint) {
    Fill([=](float px, float py) { return RoundRectDistance(px, py, x, y, w, h, radius); }, paint);
}

void Painter::RoundRectRing(float x, float y, float w, float h, float radius, float thickness, const Paint& paint) {
    Fill(
        [=](float px, float py) {
            const float d = RoundRectDistance(px, py, x, y, w, h, radius);
            // Keeps what is inside the outline but not deeper than the thickness, so the ring
            // grows inward. Ring below instead straddles its radius.
            return std::max(d, -d - thickness);
        },
        paint);
}

void Painter::Circle(P c, float radius, const Paint& paint, float softness) {
    Fill([=](float px, float py) { return std::hypot(px - c.X, py - c.Y) - radius; }, paint, softness);
}

void Painter::Ring(P c, float radius, float thickness, const Paint& paint) {
    Fill([=](float px, float py) { return std::abs(std::hypot(px - c.X, py - c.Y) - radius) - thickness * 0.5f; },
         paint);
}

void Painter::Ellipse(P c, float rx, float ry, const Paint& paint, float softness) {
    Fill(
        [=](float px, float py) {
            const float k = std::hypot((px - c.X) / rx, (py - c.Y) / ry);
            // An approximation, exact only for circles. With radii 38 and 20, one pixel past the
            // long end reads as about 0.53, so the edge is softer there.
            return (k - 1.0f) * std::min(rx, ry);
        },
        paint, softness);
}

float PolygonDistance(const std::vector<P>& pts, float px, float py) {
    float best = 1e30f;
    bool inside = false;
    // Starting j at the last point includes the closing edge. An empty list skips the loop and
    // counts as far outside.
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const P a = pts[j], b = pts[i];
        const float ex = b.X - a.X, ey = b.Y - a.Y;
        const float t =
            std::clamp(((px - a.X) * ex + (py - a.Y) * ey) / std::max(1e-6f, ex * ex + ey * ey), 0.0f, 1.0f);
        best = std::min(best, std::hypot(px - (a.X + ex * t), py - (a.Y + ey * t)));
        // Each edge crossed to the right of the point flips the state. The first test also rules
        // out horizontal edges, which would divide by zero.
        if ((a.Y > py) != (b.Y > py) && px < a.X + (py - a.Y) / (b.Y - a.Y) * ex) inside = !inside;
    }
    return inside ? -best : best;
}

void Painter::Polygon(const std::vector<P>& points, const Paint& paint) {
    Fill([&](float px, float py) { return PolygonDistance(points, px, py); }, paint);
}

void Painter::Line(P a, P b, float thickness, const Paint& paint) {
    Fill(
        [=](float px, float py) {
            const float ex = b.X - a.X, ey = b.Y - a.Y;
            // Clamping to the segment gives round ends, and the lower bound turns a zero-length
            // line into a dot.
            const float t =
                std::clamp(((px - a.X) * ex + (py - a.Y) * ey) / std::max(1e-6f, ex * ex + ey * ey), 0.0f, 1.0f);
            return std::hypot(px - (a.X + ex * t), py - (a.Y + ey * t)) - thickness * 0.5f;
        },
        paint);
}

void Painter::Star(P c, float outer, float inner, int points, float rotation, const Paint& paint) {
    std::vector<P> pts;
    for (int i = 0; i < points * 2; ++i) {
        // Subtracting a quarter turn points the first tip up, as y grows downward.
        const float a = rotation + i * std::numbers::pi_v<float> / points - std::numbers::pi_v<float> / 2;
        const float r = i % 2 == 0 ? outer : inner;
        pts.push_back({c.X + std::cos(a) * r, c.Y + std::sin(a) * r});
    }
    Polygon(pts, paint);
}

Painter Painter::Downsampled(int factor) const {
    Painter small(m_width / factor, m_height / factor);
    const float share = 1.0f / (factor * factor);
    for (int y = 0; y < small.m_height; ++y)
        for (int x = 0; x < small.m_width; ++x) {
            Rgba sum{0, 0, 0, 0};
            for (int j = 0; j < factor; ++j)
                for (int i = 0; i < factor; ++i) {
                    // Averaging premultiplied values keeps clear pixels from darkening edges. Rows
                    // and columns left over by the division are dropped.
                    const Rgba& p = m_pixels[(y * factor + j) * m_width + x * factor + i];
                    sum.R += p.R;
                    sum.G += p.G;
                    sum.B += p.B;
                    sum.A += p.A;
                }
            small.m_pixels[y * small.m_width + x] = Rgba{sum.R * share, sum.G * share, sum.B * share, sum.A * share};
        }
    return small;
}

bool Painter::SavePng(const std::string& path) const {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, m_width, m_height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return false;
    auto* bytes = static_cast<uint8_t*>(surface->pixels);
    auto b = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) {
            const Rgba& p = m_pixels[y * m_width + x];
            // Rows are stepped by pitch, since a surface may pad them.
            uint8_t* o = bytes + y * surface->pitch + x * 4;
            const float a = p.A;
            // Fully clear pixels are written as zeros, which avoids dividing by zero.
            o[0] = a > 0 ? b(p.R / a) : 0;
            o[1] = a > 0 ? b(p.G / a) : 0;
            o[2] = a > 0 ? b(p.B / a) : 0;
            o[3] = b(a);
        }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace art
