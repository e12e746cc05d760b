#pragma once
// SkeletonJson: reads a skeleton data set from its JSON text. Anything malformed (bad JSON, a bone
// or slot that names nothing, a shape with fewer than three points) fails the whole set with a log
// line; it never throws.
//
// {"name": .., "base": "Idle",
//  "bones": [{"name", "parent", "x", "y", "rotation", "scaleX", "scaleY"}],
//  "slots": [{"name", "bone", "attachment", "color"}],            drawing order, back to front
//  "shapes": {"<shape>": {"type": "ellipse", "x", "y", "rx", "ry", "rotation", "segments"}
//                      | {"type": "polygon", "points": [x0, y0, x1, y1, ..]}},
//  "skins": {"<skin>": {"<slot>": {"<attachment>": {"shape": "<shape>" or the shape's own keys,
//                                    "color": "#rrggbb[aa]", "color2": bottom colour of a gradient,
//                                    "scaleX", "scaleY", and for a named shape "x", "y", "rotation"}}}},
//  "animations": {"<name>": {"duration": s,
//      "bones": {"<bone>": {"rotate": [[t, deg, curve?]], "translate": [[t, x, y, curve?]],
//                           "scale": [[t, x, y, curve?]]}},
//      "slots": {"<slot>": {"color": [[t, "#rrggbbaa", curve?]], "attachment": [[t, name or null]]}}}}}
// curve: "linear" (default), "stepped" or "ease".
#include "engine/anim/SkeletonData.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class SkeletonJson {
public:
    [[nodiscard]] static std::optional<SkeletonData> Parse(std::string_view text, std::string_view name);
    // "#rrggbb" or "#rrggbbaa"
    [[nodiscard]] static std::optional<Color> ParseColor(std::string_view text);
};

}  // namespace engine
