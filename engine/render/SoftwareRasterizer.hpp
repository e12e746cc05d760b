#pragma once
// SoftwareRasterizer: draws a DrawList into a plain RGBA pixel buffer on the CPU. Axis-aligned
// quads (sprites, panels, text, backdrops) take a scanline fast path; other triangles are filled
// with edge functions. Textures are sampled nearest from a mip level close to the drawn size.
#include "engine/render/DrawList.hpp"
#include "engine/render/ScreenFit.hpp"

#include <cstdint>
#include <vector>

namespace engine {

class SoftwareRasterizer {
public:
    SoftwareRasterizer(int width, int height);

    void Resize(int width, int height);
    void Clear(Color background);
    void Draw(const DrawList& list, const CameraView& camera, const ScreenFit& fit);

    [[nodiscard]] int Width() const { return m_width; }
    [[nodiscard]] int Height() const { return m_height; }
    // Row-major, Width() pixels a row, bytes R, G, B, A in memory order.
    [[nodiscard]] const uint32_t* Pixels() const { return m_pixels.data(); }
    [[nodiscard]] uint32_t* Pixels() { return m_pixels.data(); }

    struct Level {
        int Width = 0;
        int Height = 0;
        std::vector<uint32_t> Texels;
    };

private:
    struct Clip {
        int X0, Y0, X1, Y1;
    };
    struct Tint {
        uint32_t R, G, B, A;
    };
    struct Mips {
        uint32_t Version = 0;
        bool Present = false;
        std::vector<Level> Levels;
    };

    const Mips* MipsFor(TextureId id);
    bool TryQuad(const Vertex* v, const std::vector<Level>* levels, const Clip& clip);
    void FillQuad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, Tint tint,
                  const std::vector<Level>* levels, const Clip& clip);
    void FillTriangle(const Vertex (&v)[3], const std::vector<Level>* levels, const Clip& clip);

    int m_width = 0;
    int m_height = 0;
    std::vector<uint32_t> m_pixels;
    std::vector<Mips> m_textures;
    std::vector<Vertex> m_transformed;  // pixel positions of the command being drawn
};

}  // namespace engine
