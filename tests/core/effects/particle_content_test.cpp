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

// A field linking to a particles component: the file, and the object path it names.
struct ParticleLink {
  std::string file;
  std::string ref;
};

struct Walk {
  std::vector<ParticleObject> objects;
  std::vector<ParticleLink> links;
};

std::string LastPart(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Walks an object tree of a scene ("objects") or a prefab (the root, with "children").
void Collect(const Json& object, const std::string& file, const std::string& where, Walk& walk) {
  if (!object.is_object()) return;
  const std::string path = where + "/" + object.value("name", "?");
  const Json* particles = Component(object, "ParticlesComponent");
  const Json* system = Component(object, "ParticleSystem");
  if (particles || system)
    walk.objects.push_back({path, particles ? *particles : Json(nullptr), system ? *system : Json(nullptr)});
  if (const auto components = object.find("components"); components != object.end() && components->is_array())
    for (const Json& c : *components) {
      const auto fields = c.find("fields");
      if (fields == c.end() || !fields->is_object()) continue;
      for (const Json& value : *fields)
        if (value.is_object() && value.value("component", "") == "ParticlesComponent" && value.contains("ref"))
          walk.links.push_back({file, value["ref"].get<std::string>()});
    }
  for (const char* list : {"children", "objects"})
    if (const auto it = object.find(list); it != object.end() && it->is_array())
      for (const Json& child : *it) Collect(child, file, path, walk);
}

Walk ShippedParticleObjects() {
  Walk walk;
  const std::filesystem::path root = engine::Resources::Root();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    const std::string name = std::filesystem::relative(entry.path(), root).generic_string();
    const std::string resource = name.substr(0, name.size() - 5);
    if (const std::optional<Json> json = engine::Resources::ReadJson(resource)) Collect(*json, name, name, walk);
  }
  return walk;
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
  const Walk walk = ShippedParticleObjects();
  const std::vector<ParticleObject>& objects = walk.objects;
  std::map<std::string, int> byName;
  for (const ParticleObject& o : objects) ++byName[LastPart(o.where)];
  // The walk reaches the effects the game plays (more skins bring more): speed lines, slide
  // dust of the bird and its eggs, the break of every egg skin, the death puff and the
  // terrain burst.
  EXPECT_GE(byName["SpeedParticles"], 1);
  EXPECT_GE(byName["SmokeTrail"], 2);
  EXPECT_GE(byName["Break"], 4);
  EXPECT_GE(byName["Puff"], 1);
  EXPECT_GE(byName["TerrainBurst"], 1);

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

  // What plays an effect (the bird's and eggs' smoke, an egg skin's break, the scene's speed
  // particles) links to a particle object of its own file.
  EXPECT_GE(walk.links.size(), 7u);
  for (const ParticleLink& link : walk.links) {
    const bool found = std::any_of(objects.begin(), objects.end(), [&](const ParticleObject& o) {
      return o.where.starts_with(link.file + "/") && LastPart(o.where) == LastPart(link.ref);
    });
    EXPECT_TRUE(found) << link.file << " links to '" << link.ref << "', which is no particle object";
  }
}

}  // namespace
