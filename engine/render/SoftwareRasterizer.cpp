#include "engine/render/SoftwareRasterizer.hpp"

#include "engine/render/Textures.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

constexpr float kMipThreshold = 1.5f;  // texels per pixel before the next smaller level is used
constexpr int kMaxLevels = 12;

inline uint32_t Div255(uint32_t v) {
    return (v + 1 + (v >> 8)) >> 8;
}

inline uint32_t ToByte(float v) {
    return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

inline uint32_t Pack(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    return r | (g << 8) | (b << 16) | (a << 24);
}

// Draws texel (tinted) over an opaque destination pixel.
inline void Blend(uint32_t& dst, uint32_t texel, uint32_t tr, uint32_t tg, uint32_t tb, uint32_t ta, bool plain) {
    uint32_t a = texel >> 24;
    uint32_t r = texel & 0xff, g = (texel >> 8) & 0xff, b = (texel >> 16) & 0xff;
    if (!plain) {
        a = Div255(a * ta);
        r = Div255(r * tr);
        g = Div255(g * tg);
        b = Div255(b * tb);
    }
    if (a == 0) return;
    if (a == 255) {
        dst = Pack(r, g, b, 255);
        return;
    }
    const uint32_t d = dst;
    const uint32_t inv = 255 - a;
    const uint32_t dr = d & 0xff, dg = (d >> 8) & 0xff, db = (d >> 16) & 0xff;
    dst = Pack(Div255(r * a + dr * inv), Div255(g * a + dg * inv), Div255(b * a + db * inv), 255);
}

SoftwareRasterizer::Level HalfOf(const SoftwareRasterizer::Level& src) {
    SoftwareRasterizer::Level half;
    half.Width = std::max(1, src.Width / 2);
    half.Height = std::max(1, src.Height / 2);
    half.Texels.resize(static_cast<size_t>(half.Width) * half.Height);
    for (int y = 0; y < half.Height; ++y)
        for (int x = 0; x < half.Width; ++x) {
            uint32_t sr = 0, sg = 0, sb = 0, sa = 0;
            for (int k = 0; k < 4; ++k) {
                const int sx = std::min(src.Width - 1, x * 2 + (k & 1));
                const int sy = std::min(src.Height - 1, y * 2 + (k >> 1));
                const uint32_t t = src.Texels[static_cast<size_t>(sy) * src.Width + sx];
                const uint32_t a = t >> 24;
                sr += (t & 0xff) * a;
                sg += ((t >> 8) & 0xff) * a;
                sb += ((t >> 16) & 0xff) * a;
                sa += a;
            }
            // Colours weighted by alpha, so transparent texels do not darken the edges.
            half.Texels[static_cast<size_t>(y) * half.Width + x] =
                sa == 0 ? 0 : Pack(sr / sa, sg / sa, sb / sa, (sa + 2) / 4);
        }
    return half;
}

int PickLevel(const std::vector<SoftwareRasterizer::Level>& levels, float texelsPerPixel) {
    int level = 0;
    while (texelsPerPixel > kMipThreshold && level + 1 < static_cast<int>(levels.size())) {
        texelsPerPixel *= 0.5f;
        ++level;
    }
    return level;
}

}  // namespace

SoftwareRasterizer::SoftwareRasterizer(int width, int height) {
    Resize(width, height);
}

void SoftwareRasterizer::Resize(int width, int height) {
    m_width = std::max(1, width);
    m_height = std::max(1, height);
    m_pixels.assign(static_cast<size_t>(m_width) * m_height, Pack(0, 0, 0, 255));
}

void SoftwareRasterizer::Clear(Color background) {
    std::fill(m_pixels.begin(), m_pixels.end(), Pack(ToByte(background.r), ToByte(background.g), ToByte(background.b), 255));
}

const SoftwareRasterizer::Mips* SoftwareRasterizer::MipsFor(TextureId id) {
    if (id >= m_textures.size()) m_textures.resize(id + 1);
    Mips& mips = m_textures[id];
    SDL_Surface* surface = Textures::Pixels(id);
    const uint32_t version = Textures::Version(id);
    if (mips.Version == version) return &mips;
    mips.Version = version;
    mips.Levels.clear();
    mips.Present = surface != nullptr;
    if (!mips.Present) return &mips;
    Level base;
    base.Width = surface->w;
    base.Height = surface->h;
    base.Texels.resize(static_cast<size_t>(base.Width) * base.Height);
    SDL_LockSurface(surface);
    for (int y = 0; y < base.Height; ++y)
        std::memcpy(&base.Texels[static_cast<size_t>(y) * base.Width],
                    static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                    static_cast<size_t>(base.Width) * 4);
    SDL_UnlockSurface(surface);
    mips.Levels.push_back(std::move(base));
    while (static_cast<int>(mips.Levels.size()) < kMaxLevels &&
           (mips.Levels.back().Width > 1 || mips.Levels.back().Height > 1))
        mips.Levels.push_back(HalfOf(mips.Levels.back()));
    return &mips;
}

void SoftwareRasterizer::Draw(const DrawList& list, const CameraView& camera, const ScreenFit& fit) {
    const Clip screen{0, 0, m_width, m_height};
    const std::vector<Vertex>& vertices = list.Vertices();
    for (const DrawCommand* command : list.Sorted()) {
        const std::vector<Level>* levels = nullptr;
        if (command->Texture != 0) {
            const Mips* mips = MipsFor(command->Texture);
            if (!mips->Present) continue;  // a missing sprite draws nothing
            levels = &mips->Levels;
        }
        Clip clip = screen;
        if (command->Clipped) {
            const Vec2 a = fit.CanvasToPixel({command->Clip.x, command->Clip.y});
            const Vec2 b = fit.CanvasToPixel({command->Clip.x + command->Clip.w, command->Clip.y + command->Clip.h});
            clip = Clip{std::max(0, static_cast<int>(std::lround(a.x))), std::max(0, static_cast<int>(std::lround(a.y))),
                        std::min(m_width, static_cast<int>(std::lround(b.x))),
                        std::min(m_height, static_cast<int>(std::lround(b.y)))};
            if (clip.X1 <= clip.X0 || clip.Y1 <= clip.Y0) continue;
        }
        m_transformed.resize(command->VertexCount);
        for (uint32_t i = 0; i < command->VertexCount; ++i) {
            Vertex v = vertices[command->FirstVertex + i];
            v.Position = command->Space == DrawSpace::World ? camera.WorldToPixel(v.Position, m_width, m_height)
                                                             : fit.CanvasToPixel(v.Position);
            m_transformed[i] = v;
        }
        size_t i = 0;
        while (i + 3 <= m_transformed.size()) {
            if (i + 6 <= m_transformed.size() && TryQuad(&m_transformed[i], levels, clip)) {
                i += 6;
                continue;
            }
            const Vertex triangle[3] = {m_transformed[i], m_transformed[i + 1], m_transformed[i + 2]};
            FillTriangle(triangle, levels, clip);
            i += 3;
        }
    }
}

namespace {

bool SameTint(const Color& a, const Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool SamePoint(const Vertex& a, const Vertex& b) {
    return a.Position.x == b.Position.x && a.Position.y == b.Position.y && a.Uv.x == b.Uv.x && a.Uv.y == b.Uv.y;
}

}  // namespace

bool SoftwareRasterizer::TryQuad(const Vertex* v, const std::vector<Level>* levels, const Clip& clip) {
    // Two triangles (a, b, c) and (a, c, d) of one axis-aligned rectangle with one tint.
    if (!SamePoint(v[0], v[3]) || !SamePoint(v[2], v[4])) return false;
    const Vertex &a = v[0], &b = v[1], &c = v[2], &d = v[5];
    if (!SameTint(a.Tint, b.Tint) || !SameTint(a.Tint, c.Tint) || !SameTint(a.Tint, d.Tint)) return false;
    const bool rowsFirst = a.Position.y == b.Position.y && b.Position.x == c.Position.x &&
                           c.Position.y == d.Position.y && d.Position.x == a.Position.x;
    if (!rowsFirst) return false;
    if (a.Uv.y != b.Uv.y || b.Uv.x != c.Uv.x || c.Uv.y != d.Uv.y || d.Uv.x != a.Uv.x) return false;
    const Tint tint{ToByte(a.Tint.r), ToByte(a.Tint.g), ToByte(a.Tint.b), ToByte(a.Tint.a)};
    FillQuad(a.Position.x, a.Position.y, c.Position.x, c.Position.y, a.Uv.x, a.Uv.y, c.Uv.x, c.Uv.y, tint, levels,
             clip);
    return true;
}

void SoftwareRasterizer::FillQuad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                                  Tint tint, const std::vector<Level>* levels, const Clip& clip) {
    if (tint.A == 0) return;
    if (x1 < x0) {
        std::swap(x0, x1);
        std::swap(u0, u1);
    }
    if (y1 < y0) {
        std::swap(y0, y1);
        std::swap(v0, v1);
    }
    if (x1 - x0 <= 0.0f || y1 - y0 <= 0.0f) return;
    const int px0 = std::max(clip.X0, static_cast<int>(std::ceil(x0 - 0.5f)));
    const int px1 = std::min(clip.X1, static_cast<int>(std::ceil(x1 - 0.5f)));
    const int py0 = std::max(clip.Y0, static_cast<int>(std::ceil(y0 - 0.5f)));
    const int py1 = std::min(clip.Y1, static_cast<int>(std::ceil(y1 - 0.5f)));
    if (px1 <= px0 || py1 <= py0) return;
    const bool plain = tint.R == 255 && tint.G == 255 && tint.B == 255 && tint.A == 255;

    if (levels == nullptr) {
        const uint32_t solid = Pack(tint.R, tint.G, tint.B, tint.A);
        for (int y = py0; y < py1; ++y) {
            uint32_t* row = &m_pixels[static_cast<size_t>(y) * m_width];
            if (tint.A == 255) {
                std::fill(row + px0, row + px1, solid);
            } else {
                for (int x = px0; x < px1; ++x) Blend(row[x], 0xffffffffu, tint.R, tint.G, tint.B, tint.A, false);
            }
        }
        return;
    }

    const Level& base = levels->front();
    const float texelsPerPixel = std::max(std::abs(u1 - u0) * base.Width / (x1 - x0),
                                          std::abs(v1 - v0) * base.Height / (y1 - y0));
    const Level& level = (*levels)[PickLevel(*levels, texelsPerPixel)];
    // 16.16 fixed-point texel coordinates at pixel centres.
    const float du = (u1 - u0) / (x1 - x0) * level.Width;
    const float dv = (v1 - v0) / (y1 - y0) * level.Height;
    const float uStart = u0 * level.Width + (px0 + 0.5f - x0) * du;
    const auto uStep = static_cast<int64_t>(du * 65536.0f);
    const int maxX = level.Width - 1;
    const int maxY = level.Height - 1;
    for (int y = py0; y < py1; ++y) {
        const float vt = v0 * level.Height + (y + 0.5f - y0) * dv;
        const int ty = std::clamp(static_cast<int>(std::floor(vt)), 0, maxY);
        const uint32_t* texRow = &level.Texels[static_cast<size_t>(ty) * level.Width];
        uint32_t* row = &m_pixels[static_cast<size_t>(y) * m_width];
        auto u = static_cast<int64_t>(uStart * 65536.0f);
        for (int x = px0; x < px1; ++x, u += uStep) {
            const int tx = std::clamp(static_cast<int>(u >> 16), 0, maxX);
            Blend(row[x], texRow[tx], tint.R, tint.G, tint.B, tint.A, plain);
        }
    }
}

void SoftwareRasterizer::FillTriangle(const Vertex (&v)[3], const std::vector<Level>* levels, const Clip& clip) {
    const Vec2 p0 = v[0].Position, p1 = v[1].Position, p2 = v[2].Position;
    float area = (p1.x - p0.x) * (p2.y - p0.y) - (p1.y - p0.y) * (p2.x - p0.x);
    if (std::abs(area) < 1e-6f) return;
    const int minX = std::max(clip.X0, static_cast<int>(std::floor(std::min({p0.x, p1.x, p2.x}))));
    const int maxX = std::min(clip.X1 - 1, static_cast<int>(std::ceil(std::max({p0.x, p1.x, p2.x}))));
    const int minY = std::max(clip.Y0, static_cast<int>(std::floor(std::min({p0.y, p1.y, p2.y}))));
    const int maxY = std::min(clip.Y1 - 1, static_cast<int>(std::ceil(std::max({p0.y, p1.y, p2.y}))));
    if (maxX < minX || maxY < minY) return;

    // Edge i is opposite vertex i; weights are positive inside for either winding.
    const Vec2 a[3] = {p1, p2, p0};
    const Vec2 b[3] = {p2, p0, p1};
    const float sign = area > 0 ? 1.0f : -1.0f;
    area *= sign;
    float stepX[3];
    bool topLeft[3];
    for (int e = 0; e < 3; ++e) {
        stepX[e] = -(b[e].y - a[e].y) * sign;
        const float stepY = (b[e].x - a[e].x) * sign;
        // Top-left rule: pixels exactly on a shared edge belong to one triangle only.
        topLeft[e] = (stepY == 0.0f && stepX[e] > 0.0f) || stepY > 0.0f;
    }
    auto inside = [&](const float (&w)[3]) {
        for (int e = 0; e < 3; ++e)
            if (w[e] < 0.0f || (w[e] == 0.0f && !topLeft[e])) return false;
        return true;
    };
    auto edgeAt = [&](int e, float x, float y) {
        return (b[e].x - a[e].x) * (y - a[e].y) * sign - (b[e].y - a[e].y) * (x - a[e].x) * sign;
    };

    const bool flat = SameTint(v[0].Tint, v[1].Tint) && SameTint(v[0].Tint, v[2].Tint);
    const Tint flatTint{ToByte(v[0].Tint.r), ToByte(v[0].Tint.g), ToByte(v[0].Tint.b), ToByte(v[0].Tint.a)};
    const Level* level = nullptr;
    if (levels != nullptr) {
        const Level& base = levels->front();
        const float uvArea = std::abs((v[1].Uv.x - v[0].Uv.x) * (v[2].Uv.y - v[0].Uv.y) -
                                      (v[1].Uv.y - v[0].Uv.y) * (v[2].Uv.x - v[0].Uv.x)) *
                             base.Width * base.Height;
        level = &(*levels)[PickLevel(*levels, std::sqrt(uvArea / area))];
    }

    for (int y = minY; y <= maxY; ++y) {
        const float cy = y + 0.5f;
        float w[3];
        for (int e = 0; e < 3; ++e) w[e] = edgeAt(e, minX + 0.5f, cy);
        uint32_t* row = &m_pixels[static_cast<size_t>(y) * m_width];
        for (int x = minX; x <= maxX; ++x) {
            if (inside(w)) {
                const float l0 = w[0] / area, l1 = w[1] / area, l2 = w[2] / area;
                Tint tint = flatTint;
                if (!flat) {
                    tint = Tint{ToByte(v[0].Tint.r * l0 + v[1].Tint.r * l1 + v[2].Tint.r * l2),
                                ToByte(v[0].Tint.g * l0 + v[1].Tint.g * l1 + v[2].Tint.g * l2),
                                ToByte(v[0].Tint.b * l0 + v[1].Tint.b * l1 + v[2].Tint.b * l2),
                                ToByte(v[0].Tint.a * l0 + v[1].Tint.a * l1 + v[2].Tint.a * l2)};
                }
                uint32_t texel = 0xffffffffu;
                if (level != nullptr) {
                    const float u = v[0].Uv.x * l0 + v[1].Uv.x * l1 + v[2].Uv.x * l2;
                    const float t = v[0].Uv.y * l0 + v[1].Uv.y * l1 + v[2].Uv.y * l2;
                    const int tx = std::clamp(static_cast<int>(u * level->Width), 0, level->Width - 1);
                    const int ty = std::clamp(static_cast<int>(t * level->Height), 0, level->Height - 1);
                    texel = level->Texels[static_cast<size_t>(ty) * level->Width + tx];
                }
                const bool plain = tint.R == 255 && tint.G == 255 && tint.B == 255 && tint.A == 255;
                Blend(row[x], texel, tint.R, tint.G, tint.B, tint.A, plain);
            }
            for (int e = 0; e < 3; ++e) w[e] += stepX[e];
        }
    }
}

}  // namespace engine
