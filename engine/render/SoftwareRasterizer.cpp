/*
 * Turns a sorted list of draw commands into blended pixels in an RGBA buffer. Draw has two phases:
 * the calling thread refreshes the mip chains, moves vertices to pixel space and cuts the commands
 * into jobs; then the bands run in parallel and just read those jobs. Each band walks the jobs in
 * list order, so overlapping draws blend in the same order everywhere, and tries six vertices as
 * an upright quad before it falls back to single triangles. Texels are stored premultiplied, and
 * blending relies on that.
 */
#include "engine/render/SoftwareRasterizer.hpp"

#include "engine/render/Textures.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

namespace {

constexpr float kMipThreshold = 1.5f;  // texels per pixel before the next smaller level is used
constexpr float kSmoothBelow = 0.75f;  // texels per pixel under which a texture is sampled bilinearly
// Twelve levels take a side of 2048 texels down to 1 (2048 is 2 to the 11th); a larger texture
// stops before that.
constexpr int kMaxLevels = 12;
constexpr int kMaxThreads = 4;  // the caller and three helpers
// More bands than threads evens out the load: a thread that gets cheap rows comes back for another
// band.
constexpr int kBandsPerThread = 8;
constexpr uint32_t kChunkVertices = 96;  // 16 quads or 32 triangles; a multiple of six keeps quads whole

// A pixel coordinate as an int, also for points far off screen (or ratios that approach infinity).
inline int ToPixel(float v) {
    // Converting a float outside the range of int is undefined in C++, so the value is clamped
    // first. One billion also leaves room for the small offsets that callers add afterwards.
    return static_cast<int>(std::clamp(v, -1e9f, 1e9f));
}

// Divides by 255 with shifts, rounding down, for v up to the product of two bytes: 255 * 255 =
// 65025 gives (65025 + 1 + 254) >> 8 = 255, and 254 gives 0.
inline uint32_t Div255(uint32_t v) {
    return (v + 1 + (v >> 8)) >> 8;
}

inline uint32_t ToByte(float v) {
    return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

inline uint32_t Pack(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    return r | (g << 8) | (b << 16) | (a << 24);
}

// Textures are kept with premultiplied alpha: drawing one over the opaque frame is then
// source + frame * (1 - alpha), red and blue in one multiply.
inline void BlendPlain(uint32_t& dst, uint32_t s) {
    const uint32_t a = s >> 24;
    if (a == 0) return;
    if (a == 255) {
        dst = s;
        return;
    }
    const uint32_t d = dst;
    const uint32_t inv = 255 - a;
    // Red and blue sit in separate 16-bit lanes. The largest lane value with rounding is 65025 +
    // 128 + 254 = 65407, so red never carries into blue.
    uint32_t rb = (d & 0x00ff00ffu) * inv;
    uint32_t g = ((d >> 8) & 0xffu) * inv;
    rb = ((rb + 0x00800080u + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
    g = ((g + 0x80u + (g >> 8)) >> 8) & 0xffu;
    // The channels can be added without a clamp because a premultiplied colour is at most its
    // alpha and the frame's part is at most 255 - alpha. Half-transparent red (128, 0, 0, 128)
    // over white adds 127 to each channel and gives (255, 127, 127).
    dst = ((s & 0x00ffffffu) + rb + (g << 8)) | 0xff000000u;
}

inline uint32_t Premultiply(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    return Pack(Div255(r * a), Div255(g * a), Div255(b * a), a);
}

// A tint as it multiplies a premultiplied texel: colour times alpha, and alpha.
SoftwareRasterizer::Tint Premultiplied(SoftwareRasterizer::Tint t) {
    // A tint of (255, 128, 0, 128) becomes (128, 64, 0, 128). Blend expects this form; with a
    // plain tint the colours could exceed the alpha and the sum in BlendPlain could overflow into
    // the next channel.
    return {Div255(t.R * t.A), Div255(t.G * t.A), Div255(t.B * t.A), t.A};
}

// Draws a premultiplied texel times a premultiplied tint.
inline void Blend(uint32_t& dst, uint32_t texel, const SoftwareRasterizer::Tint& t) {
    const uint32_t a = Div255((texel >> 24) * t.A);
    if (a == 0) return;
    BlendPlain(dst, Pack(Div255((texel & 0xff) * t.R), Div255(((texel >> 8) & 0xff) * t.G),
                         Div255(((texel >> 16) & 0xff) * t.B), a));
}

void FindSpans(SoftwareRasterizer::Level& level) {
    level.Rows.assign(level.Height, {});
    for (int y = 0; y < level.Height; ++y) {
        const uint32_t* row = &level.Texels[static_cast<size_t>(y) * level.Width];
        int first = 0, last = level.Width;
        while (first < last && (row[first] >> 24) == 0) ++first;
        while (last > first && (row[last - 1] >> 24) == 0) --last;
        // A row with no visible texel ends up as {Width, Width}, an empty span that FillQuad
        // recognises by Last <= First.
        level.Rows[y] = {first, last};
    }
}

SoftwareRasterizer::Level HalfOf(const SoftwareRasterizer::Level& src) {
    SoftwareRasterizer::Level half;
    half.Width = std::max(1, src.Width / 2);
    half.Height = std::max(1, src.Height / 2);
    half.Texels.resize(static_cast<size_t>(half.Width) * half.Height);
    for (int y = 0; y < half.Height; ++y)
        for (int x = 0; x < half.Width; ++x) {
            uint32_t sum[4] = {0, 0, 0, 0};
            for (int k = 0; k < 4; ++k) {
                // The low bit of k picks the column and the high bit the row of a 2x2 block. The
                // clamp matters once a side is down to one texel: that texel is then read twice
                // instead of reading past the end.
                const int sx = std::min(src.Width - 1, x * 2 + (k & 1));
                const int sy = std::min(src.Height - 1, y * 2 + (k >> 1));
                const uint32_t t = src.Texels[static_cast<size_t>(sy) * src.Width + sx];
                for (int c = 0; c < 4; ++c) sum[c] += (t >> (c * 8)) & 0xff;
            }
            // Premultiplied texels average plainly: transparent ones do not darken the edges.
            half.Texels[static_cast<size_t>(y) * half.Width + x] =
                Pack((sum[0] + 2) / 4, (sum[1] + 2) / 4, (sum[2] + 2) / 4, (sum[3] + 2) / 4);
        }
    return half;
}

// A bilinear sample at texel coordinates (x, y), premultiplied, channels 0..1.
void SampleSmooth(const SoftwareRasterizer::Level& level, float x, float y, float (&out)[4]) {
    // Texel centres lie at half coordinates. Sampling at x = 1.0 shifts to 0.5, so x0 is 0 and fx
    // is 0.5: texels 0 and 1 count equally. Neighbours beyond the border are clamped to the border
    // texel.
    x -= 0.5f;
    y -= 0.5f;
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - x0, fy = y - y0;
    out[0] = out[1] = out[2] = out[3] = 0;
    for (int k = 0; k < 4; ++k) {
        const int tx = std::clamp(x0 + (k & 1), 0, level.Width - 1);
        const int ty = std::clamp(y0 + (k >> 1), 0, level.Height - 1);
        const float w = ((k & 1) ? fx : 1 - fx) * ((k >> 1) ? fy : 1 - fy);
        const uint32_t t = level.Texels[static_cast<size_t>(ty) * level.Width + tx];
        for (int c = 0; c < 4; ++c) out[c] += ((t >> (c * 8)) & 0xff) / 255.0f * w;
    }
}

int PickLevel(const std::vector<SoftwareRasterizer::Level>& levels, float texelsPerPixel) {
    int level = 0;
    // Each level halves the ratio: 5 texels per pixel goes to 2.5, then 1.25, and level 2 is
    // chosen. A short chain ends the search at its last level.
    while (texelsPerPixel > kMipThreshold && level + 1 < static_cast<int>(levels.size())) {
        texelsPerPixel *= 0.5f;
        ++level;
    }
    return level;
}

}  // namespace

// A few helper threads that take band tasks while the caller takes its share.
class SoftwareRasterizer::Workers {
public:
    // With no helpers the pool still works, because Run lets the caller take tasks itself.
    explicit Workers(int helpers) {
        for (int i = 0; i < helpers; ++i) m_threads.emplace_back([this] { Loop(); });
    }
    ~Workers() {
        {
            // The flag changes under the mutex so that a helper between testing its condition and
            // going to sleep cannot miss the wake-up. The threads must be joined before their
            // std::thread objects are destroyed, or the program terminates.
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        for (std::thread& t : m_threads) t.join();
    }
    [[nodiscard]] int Threads() const { return static_cast<int>(m_threads.size()) + 1; }

    // Runs task(0) .. task(count - 1) and returns when all are done.
    void Run(int count, const std::function<void(int)>& task) {
        {
            // The whole batch is published under one lock, so no helper sees a new count with an
            // old task. m_next counts tasks handed out and m_pending those not yet finished. There
            // is one set of these fields, so a second Run must not start before the first returns.
            std::lock_guard lock(m_mutex);
            m_task = &task;
            m_count = count;
            m_next = 0;
            m_pending = count;
            ++m_generation;
        }
        m_wake.notify_all();
        Work();
        std::unique_lock lock(m_mutex);
        // Work returning means that no index is left to hand out, yet helpers may still be inside
        // their last task. Waiting for m_pending keeps the caller's function object, held here by
        // address, alive until they finish.
        m_done.wait(lock, [this] { return m_pending == 0; });
        m_task = nullptr;
    }

private:
    void Loop() {
        uint64_t seen = 0;
        for (;;) {
            {
                std::unique_lock lock(m_mutex);
                // Comparing generations instead of waiting for a bare signal means a helper that
                // was busy during the notification still notices the new batch. If it arrives
                // after the batch is done, Work finds m_next at m_count and returns without using
                // m_task.
                m_wake.wait(lock, [&] { return m_stop || m_generation != seen; });
                if (m_stop) return;
                seen = m_generation;
            }
            Work();
        }
    }
    void Work() {
        for (;;) {
            int index = 0;
            const std::function<void(int)>* task = nullptr;
            {
                // The lock covers taking the index but not running the task; otherwise the bands
                // would run one after another.
                std::lock_guard lock(m_mutex);
                if (m_next >= m_count) return;
                index = m_next++;
                task = m_task;
            }
            (*task)(index);
            std::lock_guard lock(m_mutex);
            if (--m_pending == 0) m_done.notify_all();
        }
    }

    std::vector<std::thread> m_threads;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    const std::function<void(int)>* m_task = nullptr;
    int m_count = 0;
    int m_next = 0;
    int m_pending = 0;
    uint64_t m_generation = 0;
    bool m_stop = false;
};

SoftwareRasterizer::~SoftwareRasterizer() = default;

SoftwareRasterizer::SoftwareRasterizer(int width, int height) {
    Resize(width, height);
}

void SoftwareRasterizer::Resize(int width, int height) {
    m_width = std::max(1, width);
    m_height = std::max(1, height);
    // The old picture is dropped for opaque black, and pointers obtained earlier from Pixels() may
    // no longer be valid.
    m_pixels.assign(static_cast<size_t>(m_width) * m_height, Pack(0, 0, 0, 255));
}

void SoftwareRasterizer::Clear(Color background) {
    std::fill(m_pixels.begin(), m_pixels.end(),
              Pack(ToByte(background.r), ToByte(background.g), ToByte(background.b), 255));
}

const SoftwareRasterizer::Mips* SoftwareRasterizer::MipsFor(TextureId id) {
    // Growing the vector can move its elements, so a pointer returned by an earlier call may
    // dangle. Draw therefore uses the result at once and collects the level pointers after its
    // last call.
    if (id >= m_textures.size()) m_textures.resize(id + 1);
    Mips& mips = m_textures[id];
    SDL_Surface* surface = Textures::Pixels(id);
    const uint32_t version = Textures::Version(id);
    if (mips.Version == version) return &mips;
    // The version is stored before the surface is checked, so an absent texture is remembered as
    // absent until its version changes.
    mips.Version = version;
    mips.Levels.clear();
    mips.Present = surface != nullptr;
    if (!mips.Present) return &mips;
    Level base;
    base.Width = surface->w;
    base.Height = surface->h;
    base.Texels.resize(static_cast<size_t>(base.Width) * base.Height);
    SDL_LockSurface(surface);
    // Rows are copied one at a time because the surface's pitch may be larger than width * 4. The
    // copy takes four bytes a texel, with red in the lowest byte and alpha in the highest.
    for (int y = 0; y < base.Height; ++y)
        std::memcpy(&base.Texels[static_cast<size_t>(y) * base.Width],
                    static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                    static_cast<size_t>(base.Width) * 4);
    SDL_UnlockSurface(surface);
    // Premultiplying has to come before the smaller levels are built, since HalfOf averages
    // channels without weighting them by alpha.
    for (uint32_t& t : base.Texels) t = Premultiply(t & 0xff, (t >> 8) & 0xff, (t >> 16) & 0xff, t >> 24);
    mips.Levels.push_back(std::move(base));
    while (static_cast<int>(mips.Levels.size()) < kMaxLevels &&
           (mips.Levels.back().Width > 1 || mips.Levels.back().Height > 1))
        mips.Levels.push_back(HalfOf(mips.Levels.back()));
    for (Level& level : mips.Levels) FindSpans(level);
    return &mips;
}

void SoftwareRasterizer::Draw(const DrawList& list, const CameraView& camera, const ScreenFit& fit,
                              const Color* background) {
    // First, on this thread: textures, pixel positions and bounds of every command.
    const std::vector<Vertex>& vertices = list.Vertices();
    // Clearing keeps the capacity, so later frames of similar size need no new allocations.
    m_transformed.clear();
    m_jobs.clear();
    for (const DrawCommand* command : list.Sorted()) {
        Job job;
        if (command->Texture != 0 && !MipsFor(command->Texture)->Present) continue;  // a missing sprite draws nothing
        job.Texture = command->Texture;
        Clip clip{0, 0, m_width, m_height};
        if (command->Clipped) {
            const Vec2 a = fit.CanvasToPixel({command->Clip.x, command->Clip.y});
            const Vec2 b = fit.CanvasToPixel({command->Clip.x + command->Clip.w, command->Clip.y + command->Clip.h});
            // Both edges are rounded to whole pixels, so two clip rectangles that share an edge
            // meet without a gap or overlap. The limits to the frame keep later row and column
            // indices inside the buffer.
            clip =
                Clip{std::max(0, static_cast<int>(std::lround(a.x))), std::max(0, static_cast<int>(std::lround(a.y))),
                     std::min(m_width, static_cast<int>(std::lround(b.x))),
                     std::min(m_height, static_cast<int>(std::lround(b.y)))};
        }
        // Long commands (skeletons, merged sprites) go in chunks, each with its own bounds, so a
        // band skips the chunks that do not reach it.
        for (uint32_t first = 0; first < command->VertexCount; first += kChunkVertices) {
            // A command of 204 vertices becomes chunks of 96, 96 and 12. Changing the chunk size
            // to something not divisible by six would split quads between jobs and lose the fast
            // path for them.
            const uint32_t count = std::min(kChunkVertices, command->VertexCount - first);
            job.First = static_cast<uint32_t>(m_transformed.size());
            job.Count = count;
            float top = 1e30f, bottom = -1e30f;
            for (uint32_t i = 0; i < count; ++i) {
                Vertex v = vertices[command->FirstVertex + first + i];
                v.Position = command->Space == DrawSpace::World ? camera.WorldToPixel(v.Position, m_width, m_height)
                                                                : fit.CanvasToPixel(v.Position);
                top = std::min(top, v.Position.y);
                bottom = std::max(bottom, v.Position.y);
                m_transformed.push_back(v);
            }
            job.Area = clip;
            // Just the vertical bounds are tightened here, as they decide which bands need the
            // job; the fill methods narrow the columns themselves. Y1 is exclusive, hence the
            // extra row.
            job.Area.Y0 = std::max(clip.Y0, ToPixel(std::floor(top)));
            job.Area.Y1 = std::min(clip.Y1, ToPixel(std::ceil(bottom)) + 1);
            if (job.Area.X1 > job.Area.X0 && job.Area.Y1 > job.Area.Y0) m_jobs.push_back(job);
        }
    }
    const bool clear = background != nullptr;
    const uint32_t clearTo = clear ? Pack(ToByte(background->r), ToByte(background->g), ToByte(background->b), 255) : 0;
    // With a background the bands must run even without jobs, because they do the clearing.
    if (m_jobs.empty() && !clear) return;
    // m_textures no longer grows in this frame, so these addresses hold until the bands are done.
    for (Job& job : m_jobs)
        if (job.Texture != 0) job.Levels = &m_textures[job.Texture].Levels;

    // Then the bands, in parallel.
    if (!m_workers) {
        // hardware_concurrency may return 0 when the count is unknown; the clamp makes that one
        // thread. The pool is created at the first draw that needs it and kept for later frames.
        const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMaxThreads);
        m_workers = std::make_unique<Workers>(threads - 1);
    }
    const int bands = m_workers->Threads() * kBandsPerThread;
    // Rounded up so the bands cover the last rows: four threads give 32 bands, and 1000 rows give
    // 32 rows a band with 8 left for the last. On a very low frame the trailing bands start at or
    // below the bottom edge and come out empty.
    const int bandHeight = (m_height + bands - 1) / bands;
    m_workers->Run(bands, [&](int band) {
        DrawBand(band * bandHeight, std::min(m_height, (band + 1) * bandHeight), clearTo, clear);
    });
}

void SoftwareRasterizer::DrawBand(int y0, int y1, uint32_t clearTo, bool clear) const {
    if (clear && y1 > y0)
        std::fill(m_pixels.begin() + static_cast<ptrdiff_t>(y0) * m_width,
                  m_pixels.begin() + static_cast<ptrdiff_t>(y1) * m_width, clearTo);
    for (const Job& job : m_jobs) {
        // Cutting the job to the band's rows is what keeps threads from writing the same pixels,
        // so the fill methods must never draw outside this clip.
        const Clip clip{job.Area.X0, std::max(job.Area.Y0, y0), job.Area.X1, std::min(job.Area.Y1, y1)};
        if (clip.Y1 <= clip.Y0) continue;
        const Vertex* v = &m_transformed[job.First];
        uint32_t i = 0;
        while (i + 3 <= job.Count) {
            // After a failed attempt just one triangle is drawn and the next three vertices are
            // tried again, so quads that follow a lone triangle are still found.
            if (i + 6 <= job.Count && TryQuad(v + i, job.Levels, clip)) {
                i += 6;
                continue;
            }
            const Vertex triangle[3] = {v[i], v[i + 1], v[i + 2]};
            FillTriangle(triangle, job.Levels, clip);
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

bool SoftwareRasterizer::TryQuad(const Vertex* v, const std::vector<Level>* levels, const Clip& clip) const {
    // Two triangles (a, b, c) and (a, c, d) of one axis-aligned rectangle with one tint.
    if (!SamePoint(v[0], v[3]) || !SamePoint(v[2], v[4])) return false;
    const Vertex &a = v[0], &b = v[1], &c = v[2], &d = v[5];
    if (!SameTint(a.Tint, b.Tint) || !SameTint(a.Tint, c.Tint) || !SameTint(a.Tint, d.Tint)) return false;
    // The corners must run along a row first, then down or up a column. A rectangle listed column
    // first fails the test and is drawn as two triangles.
    const bool rowsFirst = a.Position.y == b.Position.y && b.Position.x == c.Position.x &&
                           c.Position.y == d.Position.y && d.Position.x == a.Position.x;
    if (!rowsFirst) return false;
    // The texture must be upright too: u may change only across and v only down the quad, since
    // FillQuad steps them independently.
    if (a.Uv.y != b.Uv.y || b.Uv.x != c.Uv.x || c.Uv.y != d.Uv.y || d.Uv.x != a.Uv.x) return false;
    const Tint tint{ToByte(a.Tint.r), ToByte(a.Tint.g), ToByte(a.Tint.b), ToByte(a.Tint.a)};
    FillQuad(a.Position.x, a.Position.y, c.Position.x, c.Position.y, a.Uv.x, a.Uv.y, c.Uv.x, c.Uv.y, tint, levels,
             clip);
    // True means handled, even if FillQuad found nothing to draw; the caller then skips both
    // triangles.
    return true;
}

void SoftwareRasterizer::FillQuad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                                  Tint tint, const std::vector<Level>* levels, const Clip& clip) const {
    if (tint.A == 0) return;
    // Texture coordinates are swapped along with the edges, so mirrored quads stay mirrored: x
    // from 10 to 4 with u from 0 to 1 becomes x from 4 to 10 with u from 1 to 0.
    if (x1 < x0) {
        std::swap(x0, x1);
        std::swap(u0, u1);
    }
    if (y1 < y0) {
        std::swap(y0, y1);
        std::swap(v0, v1);
    }
    if (x1 - x0 <= 0.0f || y1 - y0 <= 0.0f) return;
    // A pixel is covered when its centre lies from the left edge up to, but not on, the right
    // edge. Edges at 2.5 and 4.5 give pixels 2 and 3; a neighbour starting at 4.5 begins with
    // pixel 4, so nothing is blended twice.
    const int px0 = std::max(clip.X0, ToPixel(std::ceil(x0 - 0.5f)));
    const int px1 = std::min(clip.X1, ToPixel(std::ceil(x1 - 0.5f)));
    const int py0 = std::max(clip.Y0, ToPixel(std::ceil(y0 - 0.5f)));
    const int py1 = std::min(clip.Y1, ToPixel(std::ceil(y1 - 0.5f)));
    if (px1 <= px0 || py1 <= py0) return;
    const bool plain = tint.R == 255 && tint.G == 255 && tint.B == 255 && tint.A == 255;
    const Tint premultiplied = Premultiplied(tint);

    if (levels == nullptr) {
        const uint32_t solid = Premultiply(tint.R, tint.G, tint.B, tint.A);
        for (int y = py0; y < py1; ++y) {
            uint32_t* row = &m_pixels[static_cast<size_t>(y) * m_width];
            if (tint.A == 255) {
                std::fill(row + px0, row + px1, solid);
            } else {
                for (int x = px0; x < px1; ++x) BlendPlain(row[x], solid);
            }
        }
        return;
    }

    const Level& base = levels->front();
    // The more strongly shrunk axis decides: 512 texels across 200 pixels is 2.56 texels per
    // pixel, which selects level 1.
    const float texelsPerPixel =
        std::max(std::abs(u1 - u0) * base.Width / (x1 - x0), std::abs(v1 - v0) * base.Height / (y1 - y0));
    if (texelsPerPixel < kSmoothBelow) {
        FillQuadSmooth(x0, y0, x1, y1, u0, v0, u1, v1, tint, base, {px0, py0, px1, py1});
        return;
    }
    const Level& level = (*levels)[PickLevel(*levels, texelsPerPixel)];
    // 16.16 fixed-point texel coordinates at pixel centres.
    const float du = (u1 - u0) / (x1 - x0) * level.Width;
    const float dv = (v1 - v0) / (y1 - y0) * level.Height;
    const float uStart = u0 * level.Width + (px0 + 0.5f - x0) * du;
    // The step is held in 64 bits because a coordinate times 65536 outgrows a signed 32-bit
    // integer at 32768 texels. A step of 1.25 texels is stored as 81920.
    const auto uStep = static_cast<int64_t>(du * 65536.0f);
    const int maxX = level.Width - 1;
    const int maxY = level.Height - 1;
    for (int y = py0; y < py1; ++y) {
        const float vt = v0 * level.Height + (y + 0.5f - y0) * dv;
        const int ty = std::clamp(static_cast<int>(std::floor(vt)), 0, maxY);
        const Level::Span span = level.Rows[ty];
        if (span.Last <= span.First) continue;  // a fully transparent row
        int xs = px0, xe = px1;
        // Dividing by du turns texel bounds into pixel offsets: uStart 0.5, du 1 and a span of 10
        // to 20 give offsets 9 to 21, slightly wide to absorb rounding. A mirrored or constant u
        // walks the full width instead.
        if (du > 0.0f) {
            // Only the pixels that sample the row's visible texels.
            xs = std::max(px0, px0 + ToPixel(std::floor((span.First - uStart) / du)));
            xe = std::min(px1, px0 + ToPixel(std::ceil((span.Last - uStart) / du)) + 1);
        }
        const uint32_t* texRow = &level.Texels[static_cast<size_t>(ty) * level.Width];
        uint32_t* row = &m_pixels[static_cast<size_t>(y) * m_width];
        // The start is moved on by the skipped pixels; without that, the picture would slide
        // sideways in rows with a transparent left margin.
        auto u = static_cast<int64_t>(uStart * 65536.0f) + uStep * (xs - px0);
        if (plain) {
            for (int x = xs; x < xe; ++x, u += uStep)
                BlendPlain(row[x], texRow[std::clamp(static_cast<int>(u >> 16), 0, maxX)]);
        } else {
            for (int x = xs; x < xe; ++x, u += uStep)
                Blend(row[x], texRow[std::clamp(static_cast<int>(u >> 16), 0, maxX)], premultiplied);
        }
    }
}

void SoftwareRasterizer::FillQuadSmooth(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                                        Tint tint, const Level& level, const Clip& area) const {
    const float tr = tint.R / 255.0f, tg = tint.G / 255.0f, tb = tint.B / 255.0f, ta = tint.A / 255.0f;
    // The gradients come from the quad's full edges, not from the clipped area, so neighbouring
    // bands sample one continuous picture.
    const float du = (u1 - u0) / (x1 - x0) * level.Width;
    const float dv = (v1 - v0) / (y1 - y0) * level.Height;
    for (int y = area.Y0; y < area.Y1; ++y) {
        const float ty = v0 * level.Height + (y + 0.5f - y0) * dv;
        uint32_t* row = &m_pixels[static_cast<size_t>(y) * m_width];
        for (int x = area.X0; x < area.X1; ++x) {
            float c[4];
            SampleSmooth(level, u0 * level.Width + (x + 0.5f - x0) * du, ty, c);
            const float a = c[3] * ta;
            if (a <= 0.0f) continue;
            const uint32_t d = row[x];
            const float keep = 1.0f - a;
            // The sample is already premultiplied, so it needs the tint's colour and alpha but not
            // its own alpha again. A full channel with a white tint of alpha 0.2 over 100 gives 51
            // + 80 = 131.
            auto mix = [&](float premul, float t, int shift) {
                return static_cast<uint32_t>(
                    std::lround(std::clamp(premul * t * ta * 255.0f + ((d >> shift) & 0xff) * keep, 0.0f, 255.0f)));
            };
            row[x] = mix(c[0], tr, 0) | (mix(c[1], tg, 8) << 8) | (mix(c[2], tb, 16) << 16) | 0xff000000u;
        }
    }
}

void SoftwareRasterizer::FillTriangle(const Vertex (&v)[3], const std::vector<Level>* levels, const Clip& clip) const {
    const Vec2 p0 = v[0].Position, p1 = v[1].Position, p2 = v[2].Position;
    // This is twice the signed area: corners (0,0), (4,0) and (0,4) give 16. The sign tells the
    // winding.
    float area = (p1.x - p0.x) * (p2.y - p0.y) - (p1.y - p0.y) * (p2.x - p0.x);
    if (!(std::abs(area) >= 1e-6f)) return;  // degenerate, or not a number
    const int minX = std::max(clip.X0, ToPixel(std::floor(std::min({p0.x, p1.x, p2.x}))));
    const int maxX = std::min(clip.X1 - 1, ToPixel(std::ceil(std::max({p0.x, p1.x, p2.x}))));
    const int minY = std::max(clip.Y0, ToPixel(std::floor(std::min({p0.y, p1.y, p2.y}))));
    const int maxY = std::min(clip.Y1 - 1, ToPixel(std::ceil(std::max({p0.y, p1.y, p2.y}))));
    if (maxX < minX || maxY < minY) return;

    // Edge i is opposite vertex i; weights are positive inside for either winding.
    const Vec2 a[3] = {p1, p2, p0};
    const Vec2 b[3] = {p2, p0, p1};
    const float sign = area > 0 ? 1.0f : -1.0f;
    // With the area made positive, the three weights at a point add up to it, whichever way the
    // triangle winds.
    area *= sign;
    float stepX[3];
    bool topLeft[3];
    for (int e = 0; e < 3; ++e) {
        // These are the changes of a weight per pixel to the right and per pixel down. Two
        // triangles on opposite sides of a shared edge get opposite steps for it, so exactly one
        // of them counts the edge as its own.
        stepX[e] = -(b[e].y - a[e].y) * sign;
        const float stepY = (b[e].x - a[e].x) * sign;
        // Top-left rule: pixels exactly on a shared edge belong to one triangle only.
        topLeft[e] = (stepY == 0.0f && stepX[e] > 0.0f) || stepY > 0.0f;
    }
    auto inside = [&](const float(&w)[3]) {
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
        // Both areas are doubled, so the factor cancels. A ratio of 400 texels to 100 pixels has
        // the root 2, meaning 2 texels per pixel along a side.
        const float uvArea = std::abs((v[1].Uv.x - v[0].Uv.x) * (v[2].Uv.y - v[0].Uv.y) -
                                      (v[1].Uv.y - v[0].Uv.y) * (v[2].Uv.x - v[0].Uv.x)) *
                             base.Width * base.Height;
        level = &(*levels)[PickLevel(*levels, std::sqrt(uvArea / area))];
    }

    // Shades one pixel inside the triangle, its weights w.
    const bool solid = flat && level == nullptr;
    const uint32_t solidColor = Premultiply(flatTint.R, flatTint.G, flatTint.B, flatTint.A);
    auto shade = [&](uint32_t& pixel, const float(&w)[3]) {
        if (solid) return BlendPlain(pixel, solidColor);
        // Divided by the area the weights sum to one; at vertex 0 they are 1, 0, 0, so that
        // vertex's tint and texture coordinates apply in full.
        const float l0 = w[0] / area, l1 = w[1] / area, l2 = w[2] / area;
        Tint tint = flatTint;
        if (!flat) {
            tint = Tint{ToByte(v[0].Tint.r * l0 + v[1].Tint.r * l1 + v[2].Tint.r * l2),
                        ToByte(v[0].Tint.g * l0 + v[1].Tint.g * l1 + v[2].Tint.g * l2),
                        ToByte(v[0].Tint.b * l0 + v[1].Tint.b * l1 + v[2].Tint.b * l2),
                        ToByte(v[0].Tint.a * l0 + v[1].Tint.a * l1 + v[2].Tint.a * l2)};
        }
        // Opaque white leaves the tint unchanged in Blend, so untextured triangles with differing
        // corner tints share this path.
        uint32_t texel = 0xffffffffu;
        if (level != nullptr) {
            const float u = v[0].Uv.x * l0 + v[1].Uv.x * l1 + v[2].Uv.x * l2;
            const float t = v[0].Uv.y * l0 + v[1].Uv.y * l1 + v[2].Uv.y * l2;
            const int tx = std::clamp(static_cast<int>(u * level->Width), 0, level->Width - 1);
            const int ty = std::clamp(static_cast<int>(t * level->Height), 0, level->Height - 1);
            texel = level->Texels[static_cast<size_t>(ty) * level->Width + tx];
        }
        if (tint.R == 255 && tint.G == 255 && tint.B == 255 && tint.A == 255)
            BlendPlain(pixel, texel);
        else
            Blend(pixel, texel, Premultiplied(tint));
    };

    for (int y = minY; y <= maxY; ++y) {
        const float cy = y + 0.5f;
        float start[3];
        // The weights are computed afresh for each row from minX, which does not depend on the
        // band. Rounding errors thus neither build up down the triangle nor vary with the band
        // layout.
        for (int e = 0; e < 3; ++e) start[e] = edgeAt(e, minX + 0.5f, cy);
        // The row's span from the three half-planes, a pixel wider; its ends are tested exactly.
        int lo = minX, hi = maxX;
        bool empty = false;
        // A weight that rises to the right limits the left end, a falling one the right end. Start
        // -3 with step 2 reaches zero after 1.5 pixels, so lo becomes minX + 2 - 1. A weight that
        // stays negative rules out the whole row.
        for (int e = 0; e < 3; ++e) {
            if (stepX[e] > 0.0f)
                lo = std::max(lo, minX + ToPixel(std::ceil(-start[e] / stepX[e])) - 1);
            else if (stepX[e] < 0.0f)
                hi = std::min(hi, minX + ToPixel(std::floor(start[e] / -stepX[e])) + 1);
            else if (start[e] < 0.0f)
                empty = true;
        }
        if (empty || hi < lo) continue;
        uint32_t* row = &m_pixels[static_cast<size_t>(y) * m_width];
        float w[3];
        for (int e = 0; e < 3; ++e) w[e] = start[e] + stepX[e] * (lo - minX);
        for (int x = lo; x <= hi; ++x) {
            // The span may be a pixel too wide at either end, so the two outermost pixels on each
            // side take the exact test and the rest skip it.
            const bool edge = x < lo + 2 || x > hi - 2;
            if (!edge || inside(w)) shade(row[x], w);
            // The weights advance even when the pixel was rejected, or later pixels would be
            // shaded with the wrong position.
            for (int e = 0; e < 3; ++e) w[e] += stepX[e];
        }
    }
}

}  // namespace engine
