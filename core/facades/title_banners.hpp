#pragma once

#include "engine/object/game_object.hpp"
#include "engine/statics/static_slot.hpp"

namespace yolkrise {

/// Builds the contents of the title's two banners. The title owns the banner frames and
/// shows or hides them; what is inside (the event's dates, missions, skins, the challenge's
/// progress) is known only to the layers above the title, which register a builder here.
class ITitleBannerBuilder {
 public:
  virtual ~ITitleBannerBuilder() = default;
  /// Fills the empty banner frames of a title that has just been made.
  virtual void BuildBanners(engine::GameObject& liveEventBanner, engine::GameObject& dailyChallengeBanner) = 0;
};

/// The title's banner facade. Without a registered builder the banners stay empty frames.
class TitleBanners {
 public:
  /// A later registration replaces an earlier one.
  static void Register(ITitleBannerBuilder* builder) { s_builder = builder; }
  static void Unregister(const ITitleBannerBuilder* builder) {
    if (s_builder == builder) s_builder = nullptr;
  }
  /// Either frame may be missing (a template without it); nothing is built then.
  static void Build(engine::GameObject* liveEventBanner, engine::GameObject* dailyChallengeBanner) {
    if (s_builder && liveEventBanner && dailyChallengeBanner) s_builder->BuildBanners(*liveEventBanner, *dailyChallengeBanner);
  }

 private:
  static inline engine::StaticSlot<ITitleBannerBuilder*> s_builder;
};

}  // namespace yolkrise
