/*
 * Connects a shared data set to one object's own pose and playback state. SetSkeleton builds both,
 * OnUpdate advances the playback time, and OnLateUpdate applies it to the skeleton and submits
 * world-space triangles. The skeleton and the state are created together, so they are either both
 * present or both absent. Settings such as the time scale live in members of their own and outlast
 * a change of data set.
 */
#include "engine/anim/SkeletonRenderer.hpp"

#include "engine/ComponentRegistry.hpp"
#include "engine/Fields.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/anim/SkeletonLibrary.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

namespace {

constexpr std::string_view kDefaultSkin = "default";

}  // namespace

bool SkeletonRenderer::SetSkeleton(std::string_view dataSet, std::string_view skin) {
    std::shared_ptr<const SkeletonData> data = SkeletonLibrary::Find(dataSet);
    if (!data) return false;  // the library logged why
    // Built as a local, so the members stay untouched until the data is known to exist.
    Skeleton skeleton(data);
    const std::string_view wanted = skin.empty() ? kDefaultSkin : skin;
    // An unknown skin is logged but does not stop the change, and the call still returns true. A
    // data set without a "default" skin is no error when none was asked for.
    if (!skeleton.SetSkin(wanted) && !skin.empty()) Log::Error("skeleton {}: no skin '{}'", dataSet, skin);
    // OnAwake passes views of these very members, so neither dataSet nor skin may be read after
    // its member is assigned.
    m_dataSet = std::string(dataSet);
    m_skin = std::string(skin);
    m_skeleton.emplace(std::move(skeleton));
    m_state.emplace(data);
    // The new state knows nothing of the current scale, and SetTimeScale would return early for an
    // unchanged value.
    m_state->SetTimeScale(m_timeScale);
    if (!data->BaseAnimation.empty()) (void)m_state->SetAnimation(0, data->BaseAnimation, true);
    // Poses the skeleton now, so it shows the new animation's start before the next update.
    m_state->Apply(*m_skeleton);
    return true;
}

const SkeletonData* SkeletonRenderer::Data() const { return m_skeleton ? &m_skeleton->Data() : nullptr; }

bool SkeletonRenderer::SetSkin(std::string_view skin) {
    if (!m_skeleton) {
        Log::Error("skeleton on '{}': no data set for skin '{}'", GetGameObject().Name(), skin);
        return false;
    }
    if (!m_skeleton->SetSkin(skin)) {
        Log::Error("skeleton {}: no skin '{}'", m_dataSet, skin);
        return false;
    }
    m_skin = std::string(skin);
    return true;
}

void SkeletonRenderer::SetSkin(const Skin& skin) {
    if (!m_skeleton) return;
    m_skeleton->SetSkin(skin);
    // Takes the name of the given skin, so for a combined skin this is not a name in the data set.
    m_skin = skin.Name();
}

std::string SkeletonRenderer::SkinName() const { return m_skeleton ? m_skeleton->SkinName() : std::string(); }

void SkeletonRenderer::SetSlotsToSetupPose() {
    if (m_skeleton) m_skeleton->SetSlotsToSetupPose();
}

bool SkeletonRenderer::SetAnimation(int track, std::string_view animation, bool loop) {
    if (!m_state) {
        Log::Error("skeleton on '{}': no data set for animation '{}'", GetGameObject().Name(), animation);
        return false;
    }
    if (!m_state->SetAnimation(track, animation, loop)) {
        Log::Error("skeleton {}: no animation '{}' (track {})", m_dataSet, animation, track);
        return false;
    }
    return true;
}

void SkeletonRenderer::ClearTrack(int track) {
    if (m_state) m_state->ClearTrack(track);
}

// Returns a copy of the name, which stays valid after the data set is changed.
std::string SkeletonRenderer::CurrentAnimation(int track) const {
    const Animation* playing = m_state ? m_state->Current(track) : nullptr;
    return playing ? playing->Name : std::string();
}

float SkeletonRenderer::AnimationLength(std::string_view animation) const {
    const Animation* found = m_skeleton ? m_skeleton->Data().FindAnimation(animation) : nullptr;
    if (!found) {
        Log::Error("skeleton {}: no animation '{}'", m_dataSet, animation);
        return 0;
    }
    return found->Duration;
}

float SkeletonRenderer::CurrentLength(int track) const {
    const Animation* playing = m_state ? m_state->Current(track) : nullptr;
    return playing ? playing->Duration : 0.0f;
}

void SkeletonRenderer::SetTimeScale(float scale) {
    if (scale == m_timeScale) return;
    // Stored even without a state; SetSkeleton hands it over later.
    m_timeScale = scale;
    if (m_state) m_state->SetTimeScale(scale);
}

// Only settings are listed. The skeleton and playback state are rebuilt from them in OnAwake, so
// the values must be in place before it runs.
void SkeletonRenderer::Serialize(Fields& f) {
    f("skeleton", m_dataSet);
    f("skin", m_skin);
    f("skinParts", m_skinParts);
    f("animation", m_animation);
    f("loop", m_loop);
    f("timeScale", m_timeScale);
    f("sortingOrder", m_sortingOrder);
    f("tint", m_tint);
}

void SkeletonRenderer::OnAwake() {
    if (m_dataSet.empty()) return;
    if (!SetSkeleton(m_dataSet, m_skin)) return;
    if (!m_skinParts.empty()) {
        // A skin put together from named parts (the heroine's costume, weapon, wing, circle).
        Skin combined("combined");
        // Order matters, since a later part replaces equal keys of an earlier one. Names that are
        // not found are skipped without a log line.
        for (const auto& part : m_skinParts)
            if (const Skin* skin = Data()->FindSkin(part)) combined.AddSkin(*skin);
        SetSkin(combined);
    }
    // Comes last because SetSkeleton has already started the base animation on track 0; this
    // replaces it.
    if (!m_animation.empty()) SetAnimation(0, m_animation, m_loop);
}

void SkeletonRenderer::OnUpdate(float dt) {
    if (m_state) m_state->Update(dt);
}

void SkeletonRenderer::OnLateUpdate(float) {
    // Without a renderer nobody clears or reads the frame's list: simulate only.
    if (!m_skeleton || !Renderer::Current()) return;
    // Testing m_skeleton alone is enough here, as m_state is filled along with it.
    m_state->Apply(*m_skeleton);
    const Transform& transform = GetTransform();
    const Vec3 position = transform.Position();
    const Vec3 scale = transform.LossyScale();
    const Affine toWorld = Affine::FromParts(position.x, position.y, transform.WorldRotationZ(), scale.x, scale.y);
    // Clearing keeps the capacity, so the buffer is reused from frame to frame. When the method
    // returns early, LastTriangles still gives the previous list.
    m_vertices.clear();
    m_skeleton->AppendTriangles(toWorld, m_tint, m_vertices);
    if (!m_vertices.empty()) DrawList::Current().AddTriangles(m_vertices, m_sortingOrder, DrawSpace::World);
}

VELMIRE_COMPONENT(SkeletonRenderer)

}  // namespace engine
