#pragma once
// AnimationState: plays animations of one data set on numbered tracks and poses a Skeleton.
// Track 0 is the base; higher tracks are applied on top and override whatever they key. A looping
// animation wraps; a one-shot holds its last frame until the track gets another animation.
#include "engine/anim/SkeletonData.hpp"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Skeleton;

class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    // Starts the named animation from its beginning (also when it already plays); false when the
    // data set has no such animation (the track is left as it was).
    [[nodiscard]] bool SetAnimation(int track, std::string_view name, bool loop);
    void ClearTrack(int track);
    void ClearTracks();

    void Update(float dt);  // dt is scaled by TimeScale()
    void Apply(Skeleton& skeleton) const;

    [[nodiscard]] float TimeScale() const { return m_timeScale; }
    void SetTimeScale(float scale) { m_timeScale = scale; }

    [[nodiscard]] const Animation* Current(int track) const;
    [[nodiscard]] bool Loops(int track) const;
    [[nodiscard]] float TrackTime(int track) const;  // s since the animation started, unwrapped

    static constexpr int kMaxTracks = 8;

private:
    struct Track {
        const Animation* Playing = nullptr;
        bool Loop = false;
        float Time = 0;
    };

    [[nodiscard]] const Track* TrackAt(int track) const;

    std::shared_ptr<const SkeletonData> m_data;
    std::vector<Track> m_tracks;
    float m_timeScale = 1;
};

}  // namespace engine
