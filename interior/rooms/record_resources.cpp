// The interior's record types that are loaded as resources, their reading compiled once here.
#include "core/facades/interior_room_models.hpp"
#include "engine/scene/record_resource.hpp"

ENGINE_RECORD_RESOURCE(yolkrise::InteriorRoomDatabase);
