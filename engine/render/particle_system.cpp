#include "engine/render/particle_system.hpp"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/render/draw_context.hpp"

namespace engine {

ParticleSystem::Range ParticleSystem::Ordered(float a, float b, float floor) {
  a = std::max(a, floor);
  b = std::max(b, floor);
  return a <= b ? Range{a, b} : Range{b, a};
}

void ParticleSystem::SetStartColor(Color color) {
  m_startColor = color;
  m_startGradient.reset();
}

void ParticleSystem::SetStartColor(Gradient gradient) { m_startGradient = std::move(gradient); }

void ParticleSystem::Awake() {
  // Scene data bypasses the setters: apply their limits once before the first play.
  if (!(m_duration > 0.0f)) m_duration = 1.0f;
  SetStartLifetime(m_lifetime.min, m_lifetime.max);
  SetStartSpeed(m_speed.min, m_speed.max);
  SetStartSize(m_size.min, m_size.max);
  SetShapeRadius(m_radius);
  SetMaxParticles(m_maxParticles);
  SetRateOverTime(m_rate);
  if (m_playOnAwake) Play();
}

void ParticleSystem::Play() {
  if (m_state == State::Paused) {
    m_state = State::Playing;
    return;
  }
  if (m_state == State::Playing && m_emitting) return;
  m_state = State::Playing;
  m_emitting = true;
  m_freshCycle = true;
  m_cycleTime = 0.0;
  m_rateCarry = 0.0;
}

void ParticleSystem::Stop(bool clear) {
  if (m_state == State::Stopped) return;
  m_emitting = false;
  if (clear) m_particles.clear();
  m_state = State::Stopping;  // the stopped callback runs on the next step, when nothing is left
}

void ParticleSystem::Pause() {
  if (m_state != State::Stopped) m_state = State::Paused;
}

void ParticleSystem::LateUpdate() {
  const Time& time = GetGameObject().GetWorld().GetTime();
  Simulate(m_unscaled ? time.UnscaledDeltaTime() : time.DeltaTime());
}

void ParticleSystem::Simulate(double dt) {
  if (m_state == State::Stopped || m_state == State::Paused) return;
  const auto step = static_cast<float>(std::max(dt, 0.0));
  const Vec2 gravity = Physics2D::Gravity() * m_gravityModifier;
  for (Particle& p : m_particles) {
    p.age += step;
    p.velocity += gravity * step;
    p.position += Vec3(p.velocity * step);
  }
  std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });
  if (m_emitting) Emission(std::max(dt, 0.0));
  if (!m_emitting && m_particles.empty()) {
    m_state = State::Stopped;
    if (m_onStopped) {
      try {
        m_onStopped();
      } catch (const std::exception& e) {
        Log::Write(LogLevel::Exception, Describe() + " stopped callback threw: " + e.what());
      }
    }
  }
}

void ParticleSystem::Emission(double dt) {
  // A long frame may finish a cycle and begin the next; a few cycles per step at the most.
  for (int cycles = 0; cycles < 8 && m_emitting; ++cycles) {
    const double from = m_cycleTime;
    const double to = std::min(m_cycleTime + dt, static_cast<double>(m_duration));
    for (const ParticleBurst& b : m_bursts)
      if ((m_freshCycle ? b.time >= from : b.time > from) && b.time <= to) Emit(b.count);
    m_freshCycle = false;
    m_rateCarry += m_rate * (to - from);
    const auto due = static_cast<int>(m_rateCarry);
    m_rateCarry -= due;
    Emit(due);
    dt -= to - from;
    m_cycleTime = to;
    if (m_cycleTime < m_duration) return;
    if (!m_looping) {
      m_emitting = false;
      return;
    }
    m_cycleTime = 0.0;
    m_freshCycle = true;
    if (dt <= 0.0) return;
  }
}

void ParticleSystem::Emit(int count) {
  const Transform& t = GetTransform();
  const Vec3 origin = t.Position();
  const float facing = t.Rotation() + 90.0f;  // the object's up
  for (int i = 0; i < count && static_cast<int>(m_particles.size()) < m_maxParticles; ++i) {
    const float angle = (facing + m_random.Range(-0.5f, 0.5f) * m_spread) * math::kDegToRad;
    const Vec2 direction{std::cos(angle), std::sin(angle)};
    const float r = m_radius * std::sqrt(m_random.NextFloat01());
    const float around = m_random.Range(0.0f, 2.0f * math::kPi);
    Particle p;
    p.position = origin + Vec3{r * std::cos(around), r * std::sin(around), 0.0f};
    p.velocity = direction * Pick(m_speed);
    p.age = 0.0f;
    p.lifetime = Pick(m_lifetime);
    p.size = Pick(m_size);
    p.color = m_startGradient ? m_startGradient->Evaluate(m_random.NextFloat01()) : m_startColor;
    if (p.lifetime > 0.0f) m_particles.push_back(p);
  }
}

Color ParticleSystem::ShownColor(const Particle& p) const {
  Color c = p.color;
  if (m_fadeOut) c.a *= 1.0f - math::Clamp01(p.age / p.lifetime);
  return c;
}

Bounds ParticleSystem::GetBounds() const {
  if (m_particles.empty()) return Bounds(GetTransform().Position(), {});
  Bounds b(m_particles.front().position, {});
  float largest = 0.0f;
  for (const Particle& p : m_particles) {
    b.Encapsulate(p.position);
    largest = std::max(largest, p.size);
  }
  b.extents += Vec3{largest * 0.5f, largest * 0.5f, 0.0f};
  return b;
}

void ParticleSystem::Draw(const DrawContext& context) const {
  if (m_particles.empty()) return;
  std::vector<Vec3> points;
  std::vector<Color> colors;
  std::vector<int> indices;
  points.reserve(m_particles.size() * 4);
  colors.reserve(m_particles.size() * 4);
  indices.reserve(m_particles.size() * 6);
  for (const Particle& p : m_particles) {
    const float h = p.size * 0.5f;
    const auto first = static_cast<int>(points.size());
    points.insert(points.end(), {p.position + Vec3{-h, -h, 0}, p.position + Vec3{h, -h, 0}, p.position + Vec3{h, h, 0},
                                 p.position + Vec3{-h, h, 0}});
    const Color c = ShownColor(p);
    colors.insert(colors.end(), {c, c, c, c});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  context.DrawTriangles(points, colors, indices);
}

}  // namespace engine
