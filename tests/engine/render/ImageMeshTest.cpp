/*
 * Checks the triangles built for UI images, both partly filled ones and nine-sliced panels. The
 * inputs go into an ImageMeshInput, BuildImageMesh writes a plain triangle list, and the tests
 * measure that list by area, by side or by single vertices.
 */
#include "engine/ui/ImageMesh.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using engine::BuildImageMesh;
using engine::FillMethod;
using engine::FillOrigin;
using engine::ImageMeshInput;
using engine::ImageType;
using engine::Vertex;

namespace {

// Adds half the absolute cross product of each triangle. Taking the absolute value makes the
// winding irrelevant, and overlapping triangles count twice, so a mesh that covers itself shows up
// as too large. An empty mesh gives 0.
float Area(const std::vector<Vertex>& v) {
    float area = 0;
    for (size_t i = 0; i + 2 < v.size(); i += 3)
        area += std::abs((v[i + 1].Position.x - v[i].Position.x) * (v[i + 2].Position.y - v[i].Position.y) -
                         (v[i + 1].Position.y - v[i].Position.y) * (v[i + 2].Position.x - v[i].Position.x)) /
                2;
    return area;
}

}  // namespace

TEST(ImageMesh, FilledAreaFollowsTheAmountForEveryMethod) {
    struct Case {
        FillMethod Method;
        FillOrigin Origin;
        float Amount;
        float Expected;  // share of the box
    };
    // Out-of-range amounts are clamped, and NaN, which compares false with any bound, must give an
    // empty image. The 0.125 turn is 45 degrees from the top centre to the corner: a triangle with
    // two legs of 50, area 1250, exactly an eighth of 10000.
    const Case cases[] = {
        {FillMethod::Horizontal, FillOrigin::Left, 0.3f, 0.3f},
        {FillMethod::Vertical, FillOrigin::Bottom, 0.75f, 0.75f},
        {FillMethod::Radial360, FillOrigin::Top, 0.5f, 0.5f},
        {FillMethod::Radial360, FillOrigin::Top, 0.125f, 0.125f},  // to the corner: exact
        {FillMethod::Radial360, FillOrigin::Top, 1.0f, 1.0f},
        {FillMethod::Radial360, FillOrigin::Top, 0.0f, 0.0f},
        {FillMethod::Horizontal, FillOrigin::Left, 1.7f, 1.0f},  // clamped
        {FillMethod::Radial360, FillOrigin::Top, -0.5f, 0.0f},
        {FillMethod::Horizontal, FillOrigin::Left, std::numeric_limits<float>::quiet_NaN(), 0.0f},  // 0 / 0
    };
    for (const Case& c : cases) {
        ImageMeshInput in;
        in.Box = {0, 0, 100, 100};
        in.Type = ImageType::Filled;
        in.Method = c.Method;
        in.Origin = c.Origin;
        in.Amount = c.Amount;
        std::vector<Vertex> mesh;

        BuildImageMesh(in, mesh);

        EXPECT_NEAR(Area(mesh), c.Expected * 10000, 1.0f) << "amount " << c.Amount;
    }
}

TEST(ImageMesh, RadialFillStartsAtTheOriginAndTurnsClockwise) {
    ImageMeshInput in;
    in.Box = {0, 0, 100, 100};
    in.Type = ImageType::Filled;
    in.Method = FillMethod::Radial360;
    in.Origin = FillOrigin::Top;
    in.Amount = 0.25f;
    std::vector<Vertex> mesh;

    BuildImageMesh(in, mesh);

    // Turning the other way would put vertices left of the centre at x = 50. The small margin
    // allows for rounding in the angle.
    for (const Vertex& v : mesh)
        EXPECT_GE(v.Position.x, 50.0f - 1e-3f) << "a quarter clockwise from the top stays right";
}

TEST(ImageMesh, SlicedCornersKeepTheirSize) {
    ImageMeshInput in;
    in.Box = {0, 0, 400, 100};
    in.Type = ImageType::Sliced;
    in.TextureWidth = 96;
    in.TextureHeight = 96;
    for (float& b : in.Border) b = 30;
    std::vector<Vertex> mesh;

    BuildImageMesh(in, mesh);

    // Three by three patches, each of two triangles. The corners stay at 30 units while the middle
    // column stretches to 400 - 60 = 340.
    ASSERT_EQ(mesh.size(), 9u * 6u);
    // Vertex 1 is the right end of the first patch's top edge, so it shows both the corner's width
    // and where the border cuts the texture.
    EXPECT_FLOAT_EQ(mesh[1].Position.x, 30.0f) << "the top-left corner is 30 units wide at any box size";
    EXPECT_FLOAT_EQ(mesh[1].Uv.x, 30.0f / 96.0f);
}
