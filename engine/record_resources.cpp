// The engine's record types that are loaded as resources, their reading compiled once here.
#include "engine/animation/animator_controller.hpp"
#include "engine/render/particle_effect.hpp"
#include "engine/scene/record_resource.hpp"
#include "engine/ui/popup_database.hpp"

ENGINE_RECORD_RESOURCE(engine::AnimatorController);
ENGINE_RECORD_RESOURCE(engine::ParticleEffect);
ENGINE_RECORD_RESOURCE(engine::ui::PopupLink);
