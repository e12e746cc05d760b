#pragma once
// ParticleEmitter: simple particle effects in the field (sparks, coins' glints, hit bursts, touch
// rings). Particles start at the object, fly at a speed in a direction with a spread, fall with
// gravity, and shift colour and size over their life. Scene settings: "sprite", "startColor",
// "endColor", "startSize", "endSize" (world units), "lifetime" (s), "speed", "speedRandom"
// (share, 0..1), "angle" (degrees, 90 = up), "spread" (degrees either side), "gravity" (units/s²),
// "rate" (per second while playing), "burst" (at each play), "duration" (s; 0 = until stopped),
// "loop", "playOnAwake", "sortingOrder", "maxParticles".
#include "engine/Component.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/services/Random.hpp"

#include <string>
#include <vector>

namespace engine {

class ParticleEmitter : public Component {
public:
    ~ParticleEmitter() override;
    void Play();
    void Stop();  // no new particles; those alive finish
    void Clear();
    void Emit(int count);
    [[nodiscard]] bool IsPlaying() const { return m_playing; }
    [[nodiscard]] int AliveCount() const { return static_cast<int>(m_particles.size()); }

    void Draw(DrawList& list) const;
    [[nodiscard]] static const std::vector<ParticleEmitter*>& All();

    void Serialize(Fields& f) override;

protected:
    void OnEnable() override;
    void OnUpdate(float dt) override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Particle {
        Vec2 Position;
        Vec2 Velocity;
        float Age = 0;
        float Life = 1;
        float Spin = 0;
    };

    std::string m_sprite = "fx_glow";
    Color m_startColor{1, 1, 1, 1};
    Color m_endColor{1, 1, 1, 0};
    float m_startSize = 0.6f;
    float m_endSize = 0.2f;
    float m_lifetime = 0.6f;
    float m_speed = 6.0f;
    float m_speedRandom = 0.5f;
    float m_angle = 90.0f;
    float m_spread = 180.0f;
    float m_gravity = 0.0f;
    float m_rate = 0.0f;
    int m_burst = 12;
    float m_duration = 0.0f;
    bool m_loop = false;
    bool m_playOnAwake = true;
    int m_sortingOrder = 50;
    int m_maxParticles = 200;

    bool m_playing = false;
    float m_playTime = 0;
    float m_toEmit = 0;
    std::vector<Particle> m_particles;
    Random m_random{0x5eed};  // its own stream: effects never shift the game's random numbers
};

}  // namespace engine
