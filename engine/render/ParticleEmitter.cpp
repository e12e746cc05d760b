/*
 * Simulates short-lived particles in world space and draws each one as a sprite. Play resets the
 * clock and emits the burst, OnUpdate ages and moves what is alive and then emits at the steady
 * rate, and Draw derives size and colour from age alone. Enabled emitters register in a shared
 * list, through which the renderer finds them.
 */
#include "engine/render/ParticleEmitter.hpp"

#include "engine/ComponentRegistry.hpp"
#include "engine/EnabledList.hpp"
#include "engine/Fields.hpp"
#include "engine/GameObject.hpp"
#include "engine/render/Textures.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

VELMIRE_COMPONENT(ParticleEmitter)

namespace {

Color Lerp(const Color& a, const Color& b, float t) {
    return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

const std::vector<ParticleEmitter*>& ParticleEmitter::All() { return EnabledList<ParticleEmitter>::All(); }

void ParticleEmitter::OnEnable() {
    EnabledList<ParticleEmitter>::Add(this);
    if (m_playOnAwake) Play();
}

void ParticleEmitter::OnDisable() {
    EnabledList<ParticleEmitter>::Remove(this);
    Clear();
    m_playing = false;
}

// The shared list holds plain pointers, so the emitter takes itself out here as well, before its
// memory goes.
ParticleEmitter::~ParticleEmitter() {
    OnDisable();
}

void ParticleEmitter::OnDestroy() {
    OnDisable();
}

// Also restarts an emitter that is already playing. Living particles stay, and the new burst
// counts with them towards m_maxParticles.
void ParticleEmitter::Play() {
    m_playing = true;
    m_playTime = 0;
    m_toEmit = 0;
    Emit(m_burst);
}

void ParticleEmitter::Stop() {
    m_playing = false;
}

void ParticleEmitter::Clear() {
    m_particles.clear();
}

void ParticleEmitter::Emit(int count) {
    const Vec3 origin = GetTransform().Position();
    for (int i = 0; i < count && static_cast<int>(m_particles.size()) < m_maxParticles; ++i) {
        const float angle = (m_angle + m_random.Range(-m_spread, m_spread)) * std::numbers::pi_v<float> / 180.0f;
        // Randomness only slows a particle down: speed 6, speedRandom 0.5 and a draw of 0.5 give 6
        // * 0.75 = 4.5.
        const float speed = m_speed * (1.0f - m_speedRandom * m_random.Value());
        Particle p;
        p.Position = {origin.x, origin.y};
        p.Velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        // The floor of 0.01 keeps Life above zero even with a lifetime of 0, as Draw divides by
        // it.
        p.Life = std::max(0.01f, m_lifetime * (0.75f + 0.25f * m_random.Value()));
        p.Spin = m_random.Range(0, 360);
        m_particles.push_back(p);
    }
}

void ParticleEmitter::OnUpdate(float dt) {
    for (Particle& p : m_particles) {
        p.Age += dt;
        p.Velocity.y -= m_gravity * dt;
        p.Position = p.Position + p.Velocity * dt;
    }
    std::erase_if(m_particles, [](const Particle& p) { return p.Age >= p.Life; });
    // Checked after the movement above, so that particles alive at a Stop still finish their
    // flight.
    if (!m_playing) return;
    m_playTime += dt;
    if (m_duration > 0 && m_playTime >= m_duration) {
        if (m_loop)
            Play();
        else
            m_playing = false;
        return;
    }
    // The fraction is carried over, or low rates would never emit: 20 per second at 0.016 s adds
    // 0.32 a frame, so the fourth frame reaches 1.28, emits 1 and keeps 0.28.
    m_toEmit += m_rate * dt;
    const int whole = static_cast<int>(m_toEmit);
    m_toEmit -= whole;
    Emit(whole);
}

void ParticleEmitter::Draw(DrawList& list) const {
    for (const Particle& p : m_particles) {
        const float t = std::clamp(p.Age / p.Life, 0.0f, 1.0f);
        const float size = m_startSize + (m_endSize - m_startSize) * t;
        list.AddSprite(m_sprite, {p.Position.x - size * 0.5f, p.Position.y - size * 0.5f, size, size}, p.Spin,
                       Lerp(m_startColor, m_endColor, t), m_sortingOrder, DrawSpace::World);
    }
}

void ParticleEmitter::Serialize(Fields& f) {
    f("sprite", m_sprite);
    f("startColor", m_startColor);
    f("endColor", m_endColor);
    f("startSize", m_startSize);
    f("endSize", m_endSize);
    f("lifetime", m_lifetime);
    f("speed", m_speed);
    f("speedRandom", m_speedRandom);
    f("angle", m_angle);
    f("spread", m_spread);
    f("gravity", m_gravity);
    f("rate", m_rate);
    f("burst", m_burst);
    f("duration", m_duration);
    f("loop", m_loop);
    f("playOnAwake", m_playOnAwake);
    f("sortingOrder", m_sortingOrder);
    f("maxParticles", m_maxParticles);
}

}  // namespace engine
