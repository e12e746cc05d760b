/*
 * Turns track times into a skeleton pose. Update only advances the clocks; Apply resets the
 * skeleton to its setup pose, lays the playing tracks over it in index order and then refreshes
 * the world transforms. Keys are relative to the setup pose, added for rotation and translation
 * and multiplied for scale and tint, so whatever no playing track keys stays at its setup value.
 */
#include "engine/anim/AnimationState.hpp"

#include "engine/anim/Skeleton.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Bends the fraction between two keys. Stepped holds the earlier key's value until the next key is
// reached; Ease starts and ends slowly, turning 0.25 into about 0.156.
float Shape(Curve curve, float alpha) {
    switch (curve) {
        case Curve::Stepped: return 0.0f;
        case Curve::Ease: return alpha * alpha * (3.0f - 2.0f * alpha);
        case Curve::Linear: break;
    }
    return alpha;
}

float Mix(float a, float b, float t) { return a + (b - a) * t; }
Vec2 Mix(Vec2 a, Vec2 b, float t) { return {Mix(a.x, b.x, t), Mix(a.y, b.y, t)}; }
Color Mix(Color a, Color b, float t) { return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)}; }

// Keys are sorted by time; before the first key its value holds, after the last key the last's.
template <class Key>
auto Sample(const std::vector<Key>& keys, float time) {
    // The list must not be empty, which ApplyAnimation checks first. These two returns also ensure
    // that the search below has a key on either side of the time, so both next - 1 and next can be
    // read.
    if (time <= keys.front().Time) return keys.front().Value;
    if (time >= keys.back().Time) return keys.back().Value;
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.Time; });
    const Key& a = *(next - 1);
    const Key& b = *next;
    const float span = b.Time - a.Time;
    const float alpha = span > 0 ? (time - a.Time) / span : 0.0f;
    // The earlier key's curve governs the stretch up to the next one. With keys 10 at 0 s and 30
    // at 2 s, time 0.5 gives alpha 0.25, hence 15 when linear and 10 when stepped.
    return Mix(a.Value, b.Value, Shape(a.Shape, alpha));
}

// Names cannot be blended, so the last key at or before the time wins; before the first key, the
// first name already holds.
const std::string* SampleAttachment(const std::vector<AttachmentKey>& keys, float time) {
    const AttachmentKey* current = &keys.front();
    for (const AttachmentKey& key : keys) {
        if (key.Time > time) break;
        current = &key;
    }
    return &current->Name;
}

void ApplyAnimation(const Animation& animation, float time, const SkeletonData& data, Skeleton& skeleton) {
    auto& bones = skeleton.Bones();
    for (const BoneTimeline& timeline : animation.Bones) {
        const BoneData& setup = data.Bones[static_cast<size_t>(timeline.Bone)];
        BonePose& pose = bones[static_cast<size_t>(timeline.Bone)];
        // Starts from the setup value, not from the current pose, so a higher track replaces a
        // lower one's result instead of adding to it: setup 30 with key 15 gives 45 whatever the
        // lower track wrote.
        if (!timeline.Rotate.empty()) pose.Rotation = setup.Rotation + Sample(timeline.Rotate, time);
        if (!timeline.Translate.empty()) {
            const Vec2 offset = Sample(timeline.Translate, time);
            pose.X = setup.X + offset.x;
            pose.Y = setup.Y + offset.y;
        }
        if (!timeline.Scale.empty()) {
            const Vec2 factor = Sample(timeline.Scale, time);
            pose.ScaleX = setup.ScaleX * factor.x;
            pose.ScaleY = setup.ScaleY * factor.y;
        }
    }
    auto& slots = skeleton.Slots();
    for (const SlotTimeline& timeline : animation.Slots) {
        const SlotData& setup = data.Slots[static_cast<size_t>(timeline.Slot)];
        SlotPose& pose = slots[static_cast<size_t>(timeline.Slot)];
        if (!timeline.Tint.empty()) {
            const Color c = Sample(timeline.Tint, time);
            pose.Tint = {setup.Tint.r * c.r, setup.Tint.g * c.g, setup.Tint.b * c.b, setup.Tint.a * c.a};
        }
        if (!timeline.Attachment.empty()) pose.Attachment = *SampleAttachment(timeline.Attachment, time);
    }
}

}  // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : m_data(std::move(data)) {}

// Both checks come before any change, so a failed call leaves the tracks alone. Starting track 3
// on an empty list makes four entries, of which 0 to 2 stay idle and are skipped. The stored
// pointer leads into the shared data, which m_data keeps alive.
bool AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    if (track < 0 || track >= kMaxTracks) return false;
    const Animation* animation = m_data->FindAnimation(name);
    if (!animation) return false;
    if (m_tracks.size() <= static_cast<size_t>(track)) m_tracks.resize(static_cast<size_t>(track) + 1);
    m_tracks[static_cast<size_t>(track)] = Track{animation, loop, 0.0f};
    return true;
}

void AnimationState::ClearTrack(int track) {
    if (track >= 0 && static_cast<size_t>(track) < m_tracks.size()) m_tracks[static_cast<size_t>(track)] = Track{};
}

void AnimationState::ClearTracks() { m_tracks.clear(); }

void AnimationState::Update(float dt) {
    const float step = dt * m_timeScale;
    for (Track& track : m_tracks) {
        if (track.Playing) track.Time += step;
    }
}

void AnimationState::Apply(Skeleton& skeleton) const {
    skeleton.SetToSetupPose();
    for (const Track& track : m_tracks) {
        if (!track.Playing) continue;
        const float duration = track.Playing->Duration;
        float time = std::max(0.0f, track.Time);
        // For a 2 s animation at 5 s, a loop samples 1 s and a one-shot 2 s. A zero duration skips
        // this, since fmod by zero yields NaN.
        if (duration > 0) time = track.Loop ? std::fmod(time, duration) : std::min(time, duration);
        ApplyAnimation(*track.Playing, time, *m_data, skeleton);
    }
    // The tracks wrote only local bone values; drawing reads the world transforms derived from
    // them here.
    skeleton.UpdateWorldTransform();
}

const AnimationState::Track* AnimationState::TrackAt(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= m_tracks.size()) return nullptr;
    return &m_tracks[static_cast<size_t>(track)];
}

const Animation* AnimationState::Current(int track) const {
    const Track* t = TrackAt(track);
    return t ? t->Playing : nullptr;
}

bool AnimationState::Loops(int track) const {
    const Track* t = TrackAt(track);
    return t && t->Loop;
}

float AnimationState::TrackTime(int track) const {
    const Track* t = TrackAt(track);
    return t ? t->Time : 0.0f;
}

}  // namespace engine
