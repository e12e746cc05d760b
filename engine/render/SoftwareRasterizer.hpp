#pragma once
// SoftwareRasterizer: draws a DrawList into a plain RGBA pixel buffer on the CPU. Axis-aligned
// quads (sprites, panels, text, backdrops) take a scanline fast path; other triangles are filled
// with edge functions. Textures are sampled nearest from a mip level close to the drawn size.
// The frame is drawn in horizontal bands on a few threads; every pixel belongs to one band, so the
// picture is the same whatever the number of threads.
#include "engine/render/DrawList.hpp"
#include "engine/render/ScreenFit.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class SoftwareRasterizer {
public:
    SoftwareRasterizer(int width, int height);
    ~SoftwareRasterizer();
    SoftwareRasterizer(const SoftwareRasterizer&) = delete;
    SoftwareRasterizer& operator=(const SoftwareRasterizer&) = delete;

    void Resize(int width, int height);
    void Clear(Color background);
    // With a background, each band clears its rows to it first (in parallel, like the drawing).
    void Draw(const DrawList& list, const CameraView& camera, const ScreenFit& fit, const Color* background = nullptr);

    [[nodiscard]] int Width() const { return m_width; }
    [[nodiscard]] int Height() const { return m_height; }
    // Row-major, Width() pixels a row, bytes R, G, B, A in memory order.
    [[nodiscard]] const uint32_t* Pixels() const { return m_pixels.data(); }
    [[nodiscard]] uint32_t* Pixels() { return m_pixels.data(); }

    struct Tint {
        uint32_t R, G, B, A;  // 0..255
    };
    struct Level {
        int Width = 0;
        int Height = 0;
        std::vector<uint32_t> Texels;  // premultiplied alpha
        // Per row, the texels from First to Last (excluded) hold everything not fully transparent.
        struct Span {
            int First = 0;
            int Last = 0;
        };
        std::vector<Span> Rows;
    };

private:
    struct Clip {
        int X0, Y0, X1, Y1;
    };
    struct Mips {
        uint32_t Version = 0;
        bool Present = false;
        std::vector<Level> Levels;
    };

    struct Job {
        uint32_t First = 0;  // into m_transformed
        uint32_t Count = 0;
        TextureId Texture = 0;
        const std::vector<Level>* Levels = nullptr;  // set once every texture is known
        Clip Area{};                                 // the command's clip and the bounds of its triangles
    };
    class Workers;

    const Mips* MipsFor(TextureId id);
    void DrawBand(int y0, int y1, uint32_t clearTo, bool clear) const;
    bool TryQuad(const Vertex* v, const std::vector<Level>* levels, const Clip& clip) const;
    void FillQuad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, Tint tint,
                  const std::vector<Level>* levels, const Clip& clip) const;
    // Magnified textures: bilinear, so enlarged sprites stay smooth.
    void FillQuadSmooth(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, Tint tint,
                        const Level& level, const Clip& area) const;
    void FillTriangle(const Vertex (&v)[3], const std::vector<Level>* levels, const Clip& clip) const;

    int m_width = 0;
    int m_height = 0;
    mutable std::vector<uint32_t> m_pixels;  // bands write their own rows
    std::vector<Mips> m_textures;
    std::vector<Vertex> m_transformed;  // the frame's vertices in pixels
    std::vector<Job> m_jobs;
    std::unique_ptr<Workers> m_workers;
};

}  // namespace engine
