/*
 * Runs a particle effect: each step ages and moves the living particles, drops the expired ones,
 * then emits new ones, and drawing rebuilds one mesh from what is left. The play state decides
 * whether a step does anything, while a separate emitting flag tells whether new particles still
 * come, so a system can go on showing particles after emission has ended. Cycle time and a
 * fractional carry pass from step to step, which keeps the emission rate independent of frame
 * length. The effect is brought into range on waking, before its values are used for a play.
 */
#include "engine/render/particle_system.hpp"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/render/draw_context.hpp"
#include "engine/scene/resources.hpp"

namespace engine {

namespace {

// Room taken for particles up front at the most; a larger maximum grows on demand.
constexpr int kMaxPooledParticles = 4096;

}  // namespace

// Both ends are raised to the floor before they are put in order: (5, -2) with floor 0 becomes {0,
// 5}.
ParticleRange ParticleSystem::Ordered(float a, float b, float floor) {
  a = std::max(a, floor);
  b = std::max(b, floor);
  return a <= b ? ParticleRange{a, b} : ParticleRange{b, a};
}

void ParticleSystem::SetEffect(const ParticleEffect& effect) {
  m_effect = effect.Mended();
  m_particles.reserve(static_cast<std::size_t>(std::min(m_effect.maxParticles, kMaxPooledParticles)));
}

void ParticleSystem::SetMaxParticles(int max) {
  m_effect.maxParticles = std::max(max, 0);
  m_particles.reserve(static_cast<std::size_t>(std::min(m_effect.maxParticles, kMaxPooledParticles)));
}

void ParticleSystem::SetStartColor(Color color) {
  m_effect.startColor = color;
  // `Emit` prefers a gradient whenever one is held, so a plain colour shows only once the gradient
  // is gone.
  m_effect.startGradient.reset();
}

// Assigned over the held gradient, whose keys keep their room: a burst recoloured each time
// it plays takes no heap once its largest gradient has been seen.
void ParticleSystem::SetStartColor(const Gradient& gradient) {
  if (!m_effect.startGradient) m_effect.startGradient.emplace();
  m_effect.startGradient->colorKeys.assign(gradient.colorKeys.begin(), gradient.colorKeys.end());
  m_effect.startGradient->alphaKeys.assign(gradient.alphaKeys.begin(), gradient.alphaKeys.end());
}

void ParticleSystem::Awake() {
  if (m_effectAsset.Empty()) {
    // Run on the system's own effect too, so values set before waking are mended and room is
    // reserved.
    SetEffect(m_effect);
    return;
  }
  const std::shared_ptr<const ParticleEffect> effect = m_effectAsset.Load();
  if (!effect) {
    Resources::ReportProblem(m_effectAsset.Path(),
                             "unreadable particle effect of " + GetGameObject().Name() + "; it keeps the default look");
    SetEffect(m_effect);
    return;
  }
  SetEffect(*effect);
}

void ParticleSystem::WhenEnabled() {
  if (!m_playOnAwake) return;
  // From `Stopped`, `Play` begins a new cycle; from `Paused` it would merely resume, and while
  // already emitting it would return early.
  SetState(State::Stopped);
  Play();
}

void ParticleSystem::WhenDisabled() {
  m_particles.clear();
  m_emitting = false;
  SetState(State::Stopped);
}

void ParticleSystem::Play() {
  // Resuming leaves the cycle time, carry and emitting flag alone, so a system paused after `Stop`
  // just lets its particles run out.
  if (m_state == State::Paused) {
    SetState(State::Playing);
    return;
  }
  // A single cycle that has ended is still `Playing` but no longer emits; it passes this test and
  // starts afresh beside its remaining particles.
  if (m_state == State::Playing && m_emitting) return;
  SetState(State::Playing);
  m_emitting = true;
  m_freshCycle = true;
  m_cycleTime = 0.0;
  m_rateCarry = 0.0;
}

void ParticleSystem::Stop(bool clear) {
  if (m_state == State::Stopped) return;
  m_emitting = false;
  if (clear) m_particles.clear();
  SetState(State::Stopping);  // the stopped callback runs on the next step, when nothing is left
}

void ParticleSystem::Pause() {
  if (m_state != State::Stopped) SetState(State::Paused);
}

void ParticleSystem::LateUpdate() {
  const Time& time = GetGameObject().GetWorld().GetTime();
  Simulate(m_unscaled ? time.UnscaledDeltaTime() : time.DeltaTime());
}

void ParticleSystem::Simulate(double dt) {
  if (m_state == State::Stopped || m_state == State::Paused) return;
  const auto step = static_cast<float>(std::max(dt, 0.0));
  const Vec2 gravity = Physics2D::Gravity() * m_effect.gravityModifier;
  // Drag takes a share of the speed: drag 2 over 0.1 s keeps 0.8. The clamp stops a long step from
  // reversing the motion: drag 5 over 0.5 s would give -1.5.
  const float keep = std::max(0.0f, 1.0f - m_effect.drag * step);
  for (Particle& p : m_particles) {
    p.age += step;
    // Velocity changes before position, so the move below already uses this step's drag and
    // gravity.
    p.velocity = p.velocity * keep + gravity * step;
    p.position += Vec3(p.velocity * step);
    p.rotation += p.spin * step;
  }
  // Expired particles go before emission, freeing their places under the maximum; new ones are
  // first moved in the next step.
  std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });
  if (m_emitting) Emission(std::max(dt, 0.0));
  if (!m_emitting && m_particles.empty()) {
    // Set before the callback runs, so a `Play` called from inside it starts a new play that
    // nothing here overwrites.
    SetState(State::Stopped);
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
  const auto duration = static_cast<double>(m_effect.duration);
  for (int cycles = 0; cycles < 8 && m_emitting; ++cycles) {
    const double from = m_cycleTime;
    const double to = std::min(m_cycleTime + dt, duration);
    // A fresh cycle includes its start, so a burst at 0 fires; later steps leave out their start,
    // so a burst on a step boundary fires once. With steps 0.25 to 0.5 and 0.5 to 0.75, a burst at
    // 0.5 belongs to the first.
    for (const ParticleBurst& b : m_effect.bursts)
      if ((m_freshCycle ? b.time >= from : b.time > from) && b.time <= to) Emit(b.count);
    m_freshCycle = false;
    // The fraction of a particle waits for the next step: at 10 per second and steps of 0.25 s,
    // 2.5 emits 2 and keeps 0.5, then 3.0 emits 3. Particles refused by a full pool are not made
    // up later.
    m_rateCarry += m_effect.rateOverTime * (to - from);
    const auto due = static_cast<int>(m_rateCarry);
    m_rateCarry -= due;
    Emit(due);
    dt -= to - from;
    m_cycleTime = to;
    if (m_cycleTime < duration) return;
    if (!m_effect.looping) {
      m_emitting = false;
      return;
    }
    // Time left over runs into the next cycle: at 0.9 of a 1 s cycle, a 0.3 s step carries 0.2 s
    // across. If none is left, the new cycle's bursts at 0 wait for the next step.
    m_cycleTime = 0.0;
    m_freshCycle = true;
    if (dt <= 0.0) return;
  }
}

void ParticleSystem::Emit(int count) {
  const Transform& t = GetTransform();
  const Vec3 origin = t.Position();
  const float facing = t.Rotation() + 90.0f + m_effect.angle;  // the object's up, turned by the effect
  const ParticleEffect& e = m_effect;
  for (int i = 0; i < count && static_cast<int>(m_particles.size()) < e.maxParticles; ++i) {
    // Half the spread lies to each side: 60 degrees strays at most 30 either way.
    const float angle = (facing + m_random.Range(-0.5f, 0.5f) * e.spreadAngle) * math::kDegToRad;
    const Vec2 direction{std::cos(angle), std::sin(angle)};
    // The square root spreads particles evenly over the disc's area instead of crowding the
    // middle: a draw of 0.25 gives half the radius, which encloses a quarter of the area.
    const float r = e.shapeRadius * std::sqrt(m_random.NextFloat01());
    const float around = m_random.Range(0.0f, 2.0f * math::kPi);
    const Vec3 box{m_random.Range(-e.shapeBox.x, e.shapeBox.x), m_random.Range(-e.shapeBox.y, e.shapeBox.y), 0.0f};
    Particle p;
    p.position = origin + box + Vec3{r * std::cos(around), r * std::sin(around), 0.0f};
    p.velocity = direction * Pick(e.startSpeed);
    p.age = 0.0f;
    p.lifetime = Pick(e.startLifetime);
    p.size = Pick(e.startSize);
    p.rotation = Pick(e.startRotation);
    p.spin = Pick(e.spin);
    p.color = e.startGradient ? e.startGradient->Evaluate(m_random.NextFloat01()) : e.startColor;
    // A zero lifetime is dropped here because `Draw` divides the age by it.
    if (p.lifetime > 0.0f) m_particles.push_back(p);
  }
}

Color ParticleSystem::ShownColor(const Particle& p, float life) const {
  Color c = p.color;
  if (m_effect.colorOverLifetime) {
    const Color over = m_effect.colorOverLifetime->Evaluate(life);
    c = Color{c.r * over.r, c.g * over.g, c.b * over.b, c.a * over.a};
  }
  // Applied on top of the gradient's alpha: a quarter through its life a particle keeps 0.75 of
  // it.
  if (m_effect.fadeOut) c.a *= 1.0f - life;
  return c;
}

Bounds ParticleSystem::GetBounds() const {
  if (m_particles.empty()) return Bounds(GetTransform().Position(), {});
  // Grown from a particle rather than from the object, which may have moved away from particles
  // left in world space.
  Bounds b(m_particles.front().position, {});
  float largest = 0.0f;
  for (const Particle& p : m_particles) {
    b.Encapsulate(p.position);
    largest = std::max(largest, p.size * std::max(m_effect.sizeOverLifetime.min, m_effect.sizeOverLifetime.max));
  }
  b.extents += Vec3{largest * 0.5f, largest * 0.5f, 0.0f};
  return b;
}

void ParticleSystem::Draw(const DrawContext& context) const {
  m_mesh.Clear();
  for (const Particle& p : m_particles) {
    const float life = math::Clamp01(p.age / p.lifetime);
    // Half the size at this age: size 2 shrinking from 1 to 0 is 0.5 at mid-life.
    const float half = 0.5f * p.size * math::Lerp(m_effect.sizeOverLifetime.min, m_effect.sizeOverLifetime.max, life);
    const float speed = p.velocity.Length();
    Vec2 axis;
    float halfLength = half;
    // A particle almost at rest has no usable direction, and dividing by its speed could blow up,
    // so it falls back to its rotation.
    if (m_effect.stretch > 0.0f && speed > 1e-4f) {
      // A streak lies along its motion; its length grows with its speed.
      axis = p.velocity * (1.0f / speed);
      halfLength += 0.5f * speed * m_effect.stretch;
    } else {
      const float turn = p.rotation * math::kDegToRad;
      axis = {std::cos(turn), std::sin(turn)};
    }
    m_mesh.Add(m_effect.shape, p.position, axis, halfLength, half, ShownColor(p, life));
  }
  m_mesh.Draw(context);
}

}  // namespace engine
