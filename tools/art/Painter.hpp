#pragma once
// Painter: an anti-aliased vector painter on a float RGBA canvas, for the art tool. Shapes are
// filled from signed distances, so every edge is smooth at any size.
#include <functional>
#include <string>
#include <vector>

namespace art {

struct Rgba {
    float R = 0, G = 0, B = 0, A = 1;
};

// "#RRGGBB" or "#RRGGBBAA".
Rgba Hex(const char* hex, float alpha = 1.0f);
Rgba Mix(Rgba a, Rgba b, float t);
Rgba Shade(Rgba c, float factor);  // < 1 darker, > 1 lighter

struct P {
    float X = 0, Y = 0;
};

// Colour at a point of the canvas (pixel coordinates, y down).
using Paint = std::function<Rgba(float x, float y)>;
Paint Solid(Rgba c);
Paint Vertical(Rgba top, Rgba bottom, float y0, float y1);
Paint Radial(Rgba inner, Rgba outer, P centre, float radius);

class Painter {
public:
    Painter(int width, int height);

    [[nodiscard]] int Width() const { return m_width; }
    [[nodiscard]] int Height() const { return m_height; }

    // Fills where the signed distance (negative inside, in pixels) is below zero, blended over.
    void Fill(const std::function<float(float x, float y)>& distance, const Paint& paint, float softness = 1.0f);
    void RoundRect(float x, float y, float w, float h, float radius, const Paint& paint);
    void RoundRectRing(float x, float y, float w, float h, float radius, float thickness, const Paint& paint);
    void Circle(P centre, float radius, const Paint& paint, float softness = 1.0f);
    void Ring(P centre, float radius, float thickness, const Paint& paint);
    void Ellipse(P centre, float rx, float ry, const Paint& paint, float softness = 1.0f);
    void Polygon(const std::vector<P>& points, const Paint& paint);
    void Line(P a, P b, float thickness, const Paint& paint);
    void Star(P centre, float outer, float inner, int points, float rotation, const Paint& paint);

    // A copy shrunk by a whole factor (box filter), for layers painted large and shipped small.
    [[nodiscard]] Painter Downsampled(int factor) const;

    // Writes straight-alpha RGBA; false when the file cannot be written.
    bool SavePng(const std::string& path) const;

private:
    int m_width;
    int m_height;
    std::vector<Rgba> m_pixels;  // premultiplied
};

float RoundRectDistance(float px, float py, float x, float y, float w, float h, float radius);
float PolygonDistance(const std::vector<P>& points, float px, float py);

}  // namespace art
