#pragma once
// UiTree: walks the widget trees of the canvases, to draw them and to find the top-most widget
// under a point. Inactive objects (and all below them) are neither drawn nor hit; a scroll list
// clips what lies below it to its box.
#include "engine/Math.hpp"

#include <vector>

namespace engine {

class Canvas;
class DrawList;
class GameObject;

class UiTree {
public:
    struct Hit {
        GameObject* Object = nullptr;  // the object of the top-most graphic under the point
        Canvas* OnCanvas = nullptr;
        Vec2 CanvasPoint{};  // the point in that canvas's coordinates
    };

    // Screen canvases and world canvases, lowest sorting order first.
    [[nodiscard]] static std::vector<Canvas*> DrawOrder();
    static void Draw(Canvas& canvas, DrawList& list);
    static void DrawAll(DrawList& list);
    // point: draw-list screen coordinates (the pointer's). World canvases take no pointer.
    [[nodiscard]] static Hit TopMost(Vec2 point);
    // Whether object is target or below it.
    [[nodiscard]] static bool IsWithin(const GameObject* object, const GameObject* target);
};

}  // namespace engine
