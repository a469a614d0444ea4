#pragma once

namespace yolkrise {

/// The movement weights and delays of the bird, the eggs and the flying enemies; a new record has
/// every field 0.
struct PhysicsConfig {
  float BirdStackedWeight = 0.0f;
  float BirdLooseWeight = 0.0f;
  float LooseFromStackDelay = 0.0f;
  float ShootyStackedWeight = 0.0f;
  float ShootyLooseWeight = 0.0f;
  float ShootyLooseFromStackDelay = 0.0f;
  float PerfectLandingSpeedMult = 0.0f;
};

template <class V>
void Fields(V& v, PhysicsConfig& r) {
  v("BirdStackedWeight", r.BirdStackedWeight);
  v("BirdLooseWeight", r.BirdLooseWeight);
  v("LooseFromStackDelay", r.LooseFromStackDelay);
  v("ShootyStackedWeight", r.ShootyStackedWeight);
  v("ShootyLooseWeight", r.ShootyLooseWeight);
  v("ShootyLooseFromStackDelay", r.ShootyLooseFromStackDelay);
  v("PerfectLandingSpeedMult", r.PerfectLandingSpeedMult);
}

}  // namespace yolkrise
