/*
 * Finds parts of a skeleton's data by name, scanning from the front, so the first of several equal
 * names wins. Bones and slots are returned as indices, with -1 for no match.
 */
#include "engine/anim/SkeletonData.hpp"

namespace engine {

namespace {

template <class T>
int IndexByName(const std::vector<T>& items, std::string_view name) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].Name == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

int SkeletonData::FindBone(std::string_view name) const { return IndexByName(Bones, name); }

int SkeletonData::FindSlot(std::string_view name) const { return IndexByName(Slots, name); }

// The pointer leads into Skins itself, so it holds only while that vector is unchanged.
const Skin* SkeletonData::FindSkin(std::string_view name) const {
    for (const Skin& skin : Skins) {
        if (skin.Name() == name) return &skin;
    }
    return nullptr;
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    const int index = IndexByName(Animations, name);
    return index < 0 ? nullptr : &Animations[static_cast<size_t>(index)];
}

}  // namespace engine
