/*
 * Hands an image's fill amount values inside and outside its range, as well as ones that are not
 * finite, and reads back what was kept after a drawn frame.
 */
#include "UiFixture.hpp"

#include "engine/ui/Image.hpp"

#include <limits>

namespace {

constexpr const char* kCooldown = R"({"name": "UiTestScene", "objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Cooldown", "components": [{"type": "UiRect", "size": [100, 100]},
      {"type": "Image", "imageType": "filled", "fillMethod": "radial", "fillAmount": 0.5}]}
  ]}
]})";

}  // namespace

TEST_F(UiScene, FillAmountStaysWithinZeroAndOne) {
    Load(kCooldown);
    auto& image = Get<engine::Image>("Canvas/Cooldown");
    // NaN fails ordered comparisons, so a plain clamp could let it through; it must end as 0.
    // Infinity also becomes 0, unlike 5, which is cut to 1.
    const struct {
        float Given;
        float Kept;
    } cases[] = {{0.25f, 0.25f}, {5, 1}, {-1, 0}, {std::numeric_limits<float>::quiet_NaN(), 0},
                 {std::numeric_limits<float>::infinity(), 0}};
    for (const auto& c : cases) {
        image.SetFillAmount(c.Given);
        Frames(1);  // and it draws
        EXPECT_EQ(image.FillAmount(), c.Kept) << "given " << c.Given;
    }
}
