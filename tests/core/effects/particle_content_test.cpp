// Every particle object the shipped scenes, prefabs and skins carry draws something: it has
// a particle system, and the system names an effect file that reads cleanly and shows
// particles (it emits, they live, they have a size and a colour that is not transparent).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/particle_effect.hpp"
#include "engine/scene/resources.hpp"
#include "engine/serialization/json_fields.hpp"

namespace {

using engine::serialization::Json;

struct ParticleObject {
  std::string where;  // file and object path, for the failure message
  Json particles;  // the components, or null where the object has none
  Json system;
};

const Json* Component(const Json& object, const std::string& type) {
  const auto it = object.find("components");
  if (it == object.end() || !it->is_array()) return nullptr;
  for (const Json& c : *it)
    if (c.is_object() && c.value("type", "") == type) return &c;
  return nullptr;
}

// Walks an object tree of a scene ("objects") or a prefab (the root, with "children").
void Collect(const Json& object, const std::string& where, std::vector<ParticleObject>& found) {
  if (!object.is_object()) return;
  const std::string path = where + "/" + object.value("name", "?");
  const Json* particles = Component(object, "ParticlesComponent");
  const Json* system = Component(object, "ParticleSystem");
  if (particles || system)
    found.push_back({path, particles ? *particles : Json(nullptr), system ? *system : Json(nullptr)});
  for (const char* list : {"children", "objects"})
    if (const auto it = object.find(list); it != object.end() && it->is_array())
      for (const Json& child : *it) Collect(child, path, found);
}

std::vector<ParticleObject> ShippedParticleObjects() {
  std::vector<ParticleObject> found;
  const std::filesystem::path root = engine::Resources::Root();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    const std::string name = std::filesystem::relative(entry.path(), root).generic_string();
    const std::string resource = name.substr(0, name.size() - 5);
    if (const std::optional<Json> json = engine::Resources::ReadJson(resource)) Collect(*json, name, found);
  }
  return found;
}

// What keeps an effect from showing anything, or "" when it shows.
std::string WhyInvisible(const engine::ParticleEffect& e) {
  const bool bursts = std::any_of(e.bursts.begin(), e.bursts.end(), [](const engine::ParticleBurst& b) { return b.count > 0; });
  if (e.rateOverTime <= 0.0f && !bursts) return "emits nothing";
  if (e.maxParticles <= 0) return "holds no particles";
  if (e.startLifetime.max <= 0.0f) return "its particles do not live";
  if (e.startSize.max <= 0.0f || std::max(e.sizeOverLifetime.min, e.sizeOverLifetime.max) <= 0.0f) return "its particles have no size";
  float alpha = e.startColor.a;
  if (e.startGradient) {
    alpha = 0.0f;
    for (int i = 0; i <= 10; ++i) alpha = std::max(alpha, e.startGradient->Evaluate(static_cast<float>(i) / 10.0f).a);
  }
  if (alpha <= 0.0f) return "its particles are transparent";
  return "";
}

TEST(ParticleContent, EveryParticleObjectInTheShippedAssetsHasASystemWithAReadableVisibleEffect) {
  const std::vector<ParticleObject> objects = ShippedParticleObjects();
  std::map<std::string, int> byName;
  for (const ParticleObject& o : objects) ++byName[o.where.substr(o.where.rfind('/') + 1)];
  // The walk reaches the effects the game plays: speed lines, slide dust of the bird and
  // its eggs, the break of every egg skin, the death puff and the terrain burst.
  EXPECT_EQ(byName["SpeedParticles"], 1);
  EXPECT_EQ(byName["SmokeTrail"], 2);
  EXPECT_EQ(byName["Break"], 4);
  EXPECT_EQ(byName["Puff"], 1);
  EXPECT_EQ(byName["TerrainBurst"], 1);

  for (const ParticleObject& o : objects) {
    SCOPED_TRACE(o.where);
    // A particles component drives the system on its own object unless it names another.
    const bool namesOther = o.particles.is_object() && o.particles.value("fields", Json::object()).contains("ParticleSystem");
    ASSERT_TRUE(!o.system.is_null() || namesOther) << "a particle object without a particle system draws nothing";
    if (o.system.is_null()) continue;
    const Json fields = o.system.value("fields", Json::object());
    ASSERT_TRUE(fields.contains("Effect") && fields["Effect"].contains("asset")) << "no effect named";
    const std::string effectPath = fields["Effect"]["asset"].get<std::string>();
    const std::optional<Json> effectJson = engine::Resources::ReadJson(effectPath);
    ASSERT_TRUE(effectJson.has_value()) << effectPath;
    engine::ParticleEffect effect;
    const std::vector<std::string> errors = engine::serialization::OverwriteFromJson(*effectJson, effect);
    EXPECT_TRUE(errors.empty()) << effectPath << ": " << (errors.empty() ? "" : errors.front());
    EXPECT_EQ(WhyInvisible(effect.Mended()), "") << effectPath;
  }
}

}  // namespace
