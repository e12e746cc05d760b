#pragma once
// Textures: the ids the draw list uses for sprites (assets/sprites/<name>.png, loaded on first use)
// and for images made at run time (text, shapes). The renderer back end turns ids into pixels.
#include "engine/render/DrawList.hpp"

#include <string>
#include <string_view>

struct SDL_Surface;

namespace engine {

class Textures {
public:
    // The id of a sprite by asset name; the same name always gives the same id.
    static TextureId Sprite(std::string_view name);
    // Takes ownership of a run-time image (any SDL pixel format; converted to RGBA32).
    static TextureId Adopt(SDL_Surface* surface, std::string_view label = {});
    // Replaces the pixels of a run-time image, keeping its id.
    static void Replace(TextureId id, SDL_Surface* surface);
    static void Release(TextureId id);

    // The RGBA32 pixels of a texture, loading a sprite on first use; nullptr when missing.
    static SDL_Surface* Pixels(TextureId id);
    // Changes every time the pixels of the id change (back ends re-upload then).
    static uint32_t Version(TextureId id);
    static int Width(TextureId id);
    static int Height(TextureId id);
    [[nodiscard]] static std::string Name(TextureId id);

    // Where sprites are read from (default: sprites/ of the asset folder).
    static void SetSpriteFolder(std::string folder);
};

}  // namespace engine
