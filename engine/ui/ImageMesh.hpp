#pragma once
// ImageMesh: the triangles of an image widget in canvas coordinates (y down): plain, nine-sliced
// (corners kept at their size, for rounded panels) or filled by an amount horizontally,
// vertically or radially (cooldowns).
#include "engine/render/DrawList.hpp"

#include <vector>

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where filling starts. Horizontal: Left/Right; vertical: Bottom/Top; radial: the edge the sweep starts at.
enum class FillOrigin { Bottom, Right, Top, Left };

struct ImageMeshInput {
    Rect Box;  // canvas units
    Color Tint{1, 1, 1, 1};
    ImageType Type = ImageType::Simple;
    FillMethod Method = FillMethod::Horizontal;
    FillOrigin Origin = FillOrigin::Left;
    float Amount = 1.0f;  // 0..1
    bool Clockwise = true;
    float Border[4] = {0, 0, 0, 0};  // sliced: left, top, right, bottom in texture pixels
    int TextureWidth = 0;
    int TextureHeight = 0;
    float BorderScale = 1.0f;  // canvas units per texture pixel of the border
};

// Appends the image's triangles to out.
void BuildImageMesh(const ImageMeshInput& input, std::vector<Vertex>& out);

}  // namespace engine
