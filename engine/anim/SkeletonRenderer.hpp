#pragma once
// SkeletonRenderer: shows one skeleton data set on its object and plays its animations. The data
// set and the skin can change by name at run time, so one pooled object can wear every variant;
// the change takes effect at once. While a Renderer runs it poses the skeleton after the updates and
// adds its triangles to the frame's DrawList in world space, mirrored and scaled by the transform.
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/anim/AnimationState.hpp"
#include "engine/anim/Skeleton.hpp"
#include "engine/render/DrawList.hpp"  // for: Vertex

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SkeletonRenderer : public Component {
public:
    SkeletonRenderer() = default;
    SkeletonRenderer(const SkeletonRenderer&) = delete;
    SkeletonRenderer& operator=(const SkeletonRenderer&) = delete;

    // Rebuilds from the named data set with the given skin (empty: its "default" skin) and plays
    // its base animation on track 0. An unknown name is logged and changes nothing.
    bool SetSkeleton(std::string_view dataSet, std::string_view skin = {});
    [[nodiscard]] const std::string& SkeletonName() const { return m_dataSet; }
    [[nodiscard]] const SkeletonData* Data() const;

    // Skins: by name, or a combined skin built by the caller (copied). Unknown names change nothing.
    bool SetSkin(std::string_view skin);
    void SetSkin(const Skin& skin);
    [[nodiscard]] std::string SkinName() const;
    void SetSlotsToSetupPose();

    // Animations by name on a track (0 base, 1 on top); unknown names are logged and change nothing.
    bool SetAnimation(int track, std::string_view animation, bool loop);
    void ClearTrack(int track);
    [[nodiscard]] std::string CurrentAnimation(int track) const;  // empty when the track is idle
    // Length in seconds of the named animation of the current data set; 0 (logged) when unknown.
    [[nodiscard]] float AnimationLength(std::string_view animation) const;
    // Length of the animation playing on a track; 0 when the track is idle.
    [[nodiscard]] float CurrentLength(int track) const;

    [[nodiscard]] float TimeScale() const { return m_timeScale; }
    void SetTimeScale(float scale);
    [[nodiscard]] int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    [[nodiscard]] Color Tint() const { return m_tint; }
    void SetTint(Color tint) { m_tint = tint; }

    [[nodiscard]] const Skeleton* GetSkeleton() const { return m_skeleton ? &*m_skeleton : nullptr; }
    // The triangles of the current pose in world space, as drawn last.
    [[nodiscard]] const std::vector<Vertex>& LastTriangles() const { return m_vertices; }

    void Serialize(Fields& fields) override;

private:
    void OnAwake() override;
    void OnUpdate(float dt) override;
    void OnLateUpdate(float dt) override;

    std::string m_dataSet;
    std::string m_skin;
    std::string m_animation;  // set in the scene: played on track 0 when the object wakes
    bool m_loop = true;
    std::vector<std::string> m_skinParts;  // scene setting: parts combined into the first skin
    float m_timeScale = 1;
    int m_sortingOrder = 0;
    Color m_tint{1, 1, 1, 1};

    std::optional<Skeleton> m_skeleton;
    std::optional<AnimationState> m_state;
    std::vector<Vertex> m_vertices;
};

}  // namespace engine
