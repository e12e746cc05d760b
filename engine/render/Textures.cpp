/*
 * Keeps one table in which a texture id is the index of its entry. Sprites are registered by name
 * and read from disk when their pixels are first asked for; run-time images arrive ready-made, and
 * their slots are reused after release. Each entry carries a version that rises when its pixels
 * are set or dropped, so a back end can compare it with the one it uploaded.
 */
#include "engine/render/Textures.hpp"

#include "engine/Assets.hpp"
#include "engine/Log.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const noexcept { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct Entry {
    std::string Name;
    bool IsSprite = false;
    bool Tried = false;  // a sprite's file was looked for
    Surface Pixels;
    uint32_t Version = 1;
};

struct Registry {
    std::vector<Entry> Entries{1};  // id 0: plain colour
    std::unordered_map<std::string, TextureId> ByName;
    std::vector<TextureId> Free;
    std::string Folder;  // empty: the asset folder's sprites/
};

Registry& Table() {
    static Registry registry;
    return registry;
}

// Takes ownership of the surface on every path: it is either wrapped as it is or freed after
// conversion. A failed conversion gives an empty result.
Surface ToRgba(SDL_Surface* surface) {
    if (surface == nullptr) return nullptr;
    if (surface->format->format == SDL_PIXELFORMAT_RGBA32) return Surface(surface);
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    return Surface(converted);
}

// Returns nullptr for id 0 and for ids past the end. The pointer goes into a vector, so it must
// not be kept across a call that adds an entry.
Entry* Find(TextureId id) {
    Registry& r = Table();
    return id > 0 && id < r.Entries.size() ? &r.Entries[id] : nullptr;
}

}  // namespace

TextureId Textures::Sprite(std::string_view name) {
    Registry& r = Table();
    const std::string key(name);
    if (auto it = r.ByName.find(key); it != r.ByName.end()) return it->second;
    const auto id = static_cast<TextureId>(r.Entries.size());
    // No file is touched here, so a name without a file still gets an id.
    r.Entries.push_back(Entry{key, true, false, nullptr, 1});
    r.ByName.emplace(key, id);
    return id;
}

TextureId Textures::Adopt(SDL_Surface* surface, std::string_view label) {
    Registry& r = Table();
    Entry entry{std::string(label), false, true, ToRgba(surface), 1};
    if (!r.Free.empty()) {
        const TextureId id = r.Free.back();
        r.Free.pop_back();
        // The version continues from the slot's old one instead of restarting at 1: an image at
        // version 1 goes to 2 on release and 3 on reuse. Otherwise a back end could take the new
        // image for the old.
        entry.Version = r.Entries[id].Version + 1;
        r.Entries[id] = std::move(entry);
        return id;
    }
    r.Entries.push_back(std::move(entry));
    return static_cast<TextureId>(r.Entries.size() - 1);
}

void Textures::Replace(TextureId id, SDL_Surface* surface) {
    Entry* entry = Find(id);
    if (entry == nullptr || entry->IsSprite) {
        // The surface belongs to this call even when the id is refused, so it is freed here.
        SDL_FreeSurface(surface);
        return;
    }
    entry->Pixels = ToRgba(surface);
    ++entry->Version;
}

void Textures::Release(TextureId id) {
    Entry* entry = Find(id);
    if (entry == nullptr || entry->IsSprite) return;
    entry->Pixels.reset();
    entry->Name.clear();
    ++entry->Version;
    Table().Free.push_back(id);
}

SDL_Surface* Textures::Pixels(TextureId id) {
    Entry* entry = Find(id);
    if (entry == nullptr) return nullptr;
    if (entry->IsSprite && !entry->Tried) {
        // Set before loading, so a missing file is looked for and reported once, until
        // SetSpriteFolder clears the flag.
        entry->Tried = true;
        const std::string& folder = Table().Folder;
        const std::string relative = entry->Name + ".png";
        // Names come from scene files: the asset lookup refuses paths that leave the folder.
        const auto path = folder.empty() ? Assets::PathOf("sprites/" + relative)
                                         : std::optional<std::filesystem::path>(folder + "/" + relative);
        if (path && relative.find("..") == std::string::npos) entry->Pixels = ToRgba(IMG_Load(path->string().c_str()));
        if (!entry->Pixels) Log::Warn("sprite '{}' not found; drawn as plain colour", entry->Name);
        // The first access itself raises the version, even when loading fails. Code that stores a
        // version should read it after calling Pixels.
        ++entry->Version;
    }
    return entry->Pixels.get();
}

uint32_t Textures::Version(TextureId id) {
    const Entry* entry = Find(id);
    return entry != nullptr ? entry->Version : 0;
}

int Textures::Width(TextureId id) {
    SDL_Surface* s = Pixels(id);
    return s != nullptr ? s->w : 0;
}

int Textures::Height(TextureId id) {
    SDL_Surface* s = Pixels(id);
    return s != nullptr ? s->h : 0;
}

std::string Textures::Name(TextureId id) {
    const Entry* entry = Find(id);
    return entry != nullptr ? entry->Name : std::string{};
}

void Textures::SetSpriteFolder(std::string folder) {
    Registry& r = Table();
    r.Folder = std::move(folder);
    // Ids and names stay valid; only the sprites' pixels are dropped, to be loaded again on
    // demand. Surface pointers obtained earlier for sprites must no longer be used.
    for (Entry& entry : r.Entries)
        if (entry.IsSprite) {
            entry.Tried = false;
            entry.Pixels.reset();
            ++entry.Version;
        }
}

}  // namespace engine
