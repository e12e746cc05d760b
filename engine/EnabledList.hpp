#pragma once
// EnabledList<T>: every enabled component of one kind, in the order it was enabled: what a system
// walks each frame (sprites, canvases, particle emitters). The component adds itself when enabled
// and removes itself when disabled or destroyed.
#include <algorithm>
#include <vector>

namespace engine {

template <class T>
class EnabledList {
public:
    [[nodiscard]] static const std::vector<T*>& All() { return Items(); }
    static void Add(T* item) {
        auto& items = Items();
        if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
    }
    static void Remove(T* item) { std::erase(Items(), item); }

private:
    static std::vector<T*>& Items() {
        static std::vector<T*> items;
        return items;
    }
};

}  // namespace engine
