/*
 * Builds the triangle list of an image, with positions in canvas units and texture coordinates
 * from 0 to 1. BuildImageMesh drops images that would show nothing, then picks one builder by
 * type: a single quad, a grid of up to nine quads, a cut quad, or a fan around the centre. The
 * builders keep no state and append to the caller's vector.
 */
#include "engine/ui/ImageMesh.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

// Two triangles, a-b-c and a-c-d, share the diagonal from the top left to the bottom right corner.
// Vertices are repeated because the list has no indices.
void Quad(std::vector<Vertex>& out, float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
          const Color& tint) {
    const Vertex a{{x0, y0}, tint, {u0, v0}}, b{{x1, y0}, tint, {u1, v0}}, c{{x1, y1}, tint, {u1, v1}},
        d{{x0, y1}, tint, {u0, v1}};
    out.insert(out.end(), {a, b, c, a, c, d});
}

void Sliced(const ImageMeshInput& in, std::vector<Vertex>& out) {
    const Rect& r = in.Box;
    // Borders are given in texture pixels, so without a texture size they cannot become texture
    // coordinates; the box is drawn as one stretched quad.
    if (in.TextureWidth <= 0 || in.TextureHeight <= 0) {
        Quad(out, r.x, r.y, r.x + r.w, r.y + r.h, 0, 0, 1, 1, in.Tint);
        return;
    }
    float left = in.Border[0] * in.BorderScale, top = in.Border[1] * in.BorderScale;
    float right = in.Border[2] * in.BorderScale, bottom = in.Border[3] * in.BorderScale;
    // A box smaller than its borders shrinks them evenly.
    const float shrinkX = left + right > r.w && left + right > 0 ? r.w / (left + right) : 1.0f;
    // Borders of 30 and 30 in a box 40 high are scaled by 40 / 60 to 20 each, which leaves no
    // middle row. The test for a sum above 0 keeps the division from having a zero divisor.
    const float shrinkY = top + bottom > r.h && top + bottom > 0 ? r.h / (top + bottom) : 1.0f;
    left *= shrinkX;
    right *= shrinkX;
    top *= shrinkY;
    bottom *= shrinkY;
    const float xs[4] = {r.x, r.x + left, r.x + r.w - right, r.x + r.w};
    const float ys[4] = {r.y, r.y + top, r.y + r.h - bottom, r.y + r.h};
    const float tw = static_cast<float>(in.TextureWidth), th = static_cast<float>(in.TextureHeight);
    // Texture cuts use the border before scaling and shrinking, so a corner shows the same part of
    // the sprite at any box size. A border of 16 on a texture 64 wide cuts at 0.25 and 0.75.
    const float us[4] = {0, in.Border[0] / tw, 1 - in.Border[2] / tw, 1};
    const float vs[4] = {0, in.Border[1] / th, 1 - in.Border[3] / th, 1};
    // Cells without width or height are left out, so a border of 0 simply drops its row or column.
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j])
                Quad(out, xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j], us[i + 1], vs[j + 1], in.Tint);
}

// Cuts the box and the texture coordinates by the same share, so the sprite is uncovered rather
// than squeezed. With amount 0.25 from the right, a box from 0 to 200 is drawn from 150 and u
// starts at 0.75. An origin that does not fit the method falls back to left for horizontal and
// bottom for vertical.
void Linear(const ImageMeshInput& in, float amount, std::vector<Vertex>& out) {
    const Rect& r = in.Box;
    float x0 = r.x, y0 = r.y, x1 = r.x + r.w, y1 = r.y + r.h;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (in.Method == FillMethod::Horizontal) {
        if (in.Origin == FillOrigin::Right) {
            x0 = x1 - r.w * amount;
            u0 = 1 - amount;
        } else {
            x1 = x0 + r.w * amount;
            u1 = amount;
        }
    } else if (in.Origin == FillOrigin::Top) {
        y1 = y0 + r.h * amount;
        v1 = amount;
    } else {
        y0 = y1 - r.h * amount;
        v0 = 1 - amount;
    }
    Quad(out, x0, y0, x1, y1, u0, v0, u1, v1, in.Tint);
}

// A point of the square -1..1 hit by the ray from its centre in direction (dx, dy).
void OnSquare(float dx, float dy, float& x, float& y) {
    // Dividing by the larger part puts that coordinate on -1 or 1: (0.5, 0.866) becomes about
    // (0.577, 1). The direction must not be zero; Radial passes a turned unit vector.
    const float m = std::max(std::abs(dx), std::abs(dy));
    x = dx / m;
    y = dy / m;
}

void Radial(const ImageMeshInput& in, float amount, std::vector<Vertex>& out) {
    const Rect& r = in.Box;
    float sx = 0, sy = -1;  // start direction in canvas axes (y down)
    switch (in.Origin) {
        case FillOrigin::Bottom:
            sx = 0;
            sy = 1;
            break;
        case FillOrigin::Right:
            sx = 1;
            sy = 0;
            break;
        case FillOrigin::Top:
            sx = 0;
            sy = -1;
            break;
        case FillOrigin::Left:
            sx = -1;
            sy = 0;
            break;
    }
    // With y pointing down, a positive angle turns clockwise on screen: from the top (0, -1), 90
    // degrees leads to the right (1, 0).
    const float turn = in.Clockwise ? 1.0f : -1.0f;
    auto pointAt = [&](float degrees) {
        const float a = degrees * kDegrees * turn;
        float x, y;
        OnSquare(sx * std::cos(a) - sy * std::sin(a), sx * std::sin(a) + sy * std::cos(a), x, y);
        // The same point on the square gives both the position and the texture coordinate, so the
        // sprite stays in place while the sweep uncovers it.
        return Vertex{
            {r.x + (x + 1) * 0.5f * r.w, r.y + (y + 1) * 0.5f * r.h}, in.Tint, {(x + 1) * 0.5f, (y + 1) * 0.5f}};
    };
    const Vertex centre{{r.x + r.w * 0.5f, r.y + r.h * 0.5f}, in.Tint, {0.5f, 0.5f}};
    const float end = amount * 360.0f;
    // Corners lie at 45 + 90k degrees from an edge's middle: between them the edge is straight.
    float from = 0;
    Vertex previous = pointAt(0);
    while (from < end) {
        // Steps to the next corner or to the end, whichever comes first. An amount of 0.5 ends at
        // 180 and gives the steps 0-45, 45-135 and 135-180. From exactly 45 the formula yields
        // 135, so each step moves on and the loop ends.
        const float to = std::min(end, std::floor((from + 45.0f) / 90.0f) * 90.0f + 45.0f);
        const Vertex next = pointAt(to);
        out.insert(out.end(), {centre, previous, next});
        previous = next;
        from = to;
    }
}

}  // namespace

void BuildImageMesh(const ImageMeshInput& input, std::vector<Vertex>& out) {
    if (input.Box.w <= 0.0f || input.Box.h <= 0.0f || input.Tint.a <= 0.0f) return;
    switch (input.Type) {
        case ImageType::Simple:
            Quad(out, input.Box.x, input.Box.y, input.Box.x + input.Box.w, input.Box.y + input.Box.h, 0, 0, 1, 1,
                 input.Tint);
            return;
        case ImageType::Sliced:
            Sliced(input, out);
            return;
        case ImageType::Filled: {
            // A NaN passes through clamp unchanged, which is why the next test is written as a
            // negated comparison.
            const float amount = std::clamp(input.Amount, 0.0f, 1.0f);
            if (!(amount > 0.0f)) return;  // nothing, or not a number
            if (input.Method == FillMethod::Radial360)
                Radial(input, amount, out);
            else
                Linear(input, amount, out);
            return;
        }
    }
}

}  // namespace engine
