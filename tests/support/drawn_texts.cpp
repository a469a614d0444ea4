/*
 * Walks the elements of the root canvases and fills two lists: `shown` takes each text that passes
 * the visibility filter, and `spilling` names those of them whose drawn rectangle leaves their own
 * screen rectangle by more than the slack. Nothing is kept between calls, so a result describes
 * only the moment of the call.
 */
#include "tests/support/drawn_texts.hpp"

#include "engine/object/game_object.hpp"
#include "engine/render/font_cache.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"

namespace yolkrise::testing {

namespace {

// A drawn text may lean past its box by a pixel or two of anti-aliasing.
constexpr float kSlack = 2.0f;

bool InsideWithSlack(const engine::Rect& inner, const engine::Rect& outer) {
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.x + inner.width <= outer.x + outer.width + kSlack && inner.y + inner.height <= outer.y + outer.height + kSlack;
}

}  // namespace

DrawnTexts DrawnTexts::Collect(const engine::GameObject* only) {
  DrawnTexts texts;
  engine::FontCache fonts;
  for (const engine::ui::Canvas* canvas : engine::ui::Canvas::RootCanvasesInDrawingOrder()) {
    if (only && &canvas->GetGameObject() != only) continue;
    std::vector<engine::ui::UiElement> elements;
    canvas->CollectElements(elements);
    for (const engine::ui::UiElement& e : elements) {
      const auto* text = dynamic_cast<const engine::ui::Text*>(e.graphic);
      // The null check on the transform guards the dereference below; a text without one is
      // neither shown nor spilling.
      if (!text || text->GetText().empty() || e.alpha <= 0.01f || !text->GetRectTransform()) continue;
      texts.shown.push_back(text->GetText());
      if (!InsideWithSlack(text->DrawnRect(fonts), text->GetRectTransform()->ScreenRect()))
        texts.spilling.push_back(text->GetGameObject().Name() + " \"" + text->GetText() + "\"");
    }
  }
  return texts;
}

}  // namespace yolkrise::testing
