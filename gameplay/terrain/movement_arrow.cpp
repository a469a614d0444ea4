#include "gameplay/terrain/movement_arrow.hpp"

#include <cmath>

#include "engine/object/game_object.hpp"

namespace yolkrise {

void MovementArrow::ArrangeArrowForTravelVector(engine::Vec2 travel) {
  engine::SpriteRenderer* arrow = m_arrowSprite.Get();
  if (arrow == nullptr) return;
  const float length = std::sqrt(travel.x * travel.x + travel.y * travel.y);
  if (length <= 0.0f) {
    arrow->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    return;
  }
  arrow->SetColor(kArrowColor);
  arrow->SetSize({kArrowWidth, length});
  // The sprite's long side is its y axis; turn it from "up" onto the travel direction.
  constexpr float kDegreesPerRadian = 57.29578f;
  arrow->GetTransform().SetLocalRotation(std::atan2(travel.y, travel.x) * kDegreesPerRadian - 90.0f);
}

}  // namespace yolkrise
