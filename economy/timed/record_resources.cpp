// The timed offers' record types that are loaded as resources, their reading compiled once here.
#include "economy/timed/slot_machine_reward_bucket.hpp"
#include "engine/scene/record_resource.hpp"

ENGINE_RECORD_RESOURCE(yolkrise::SlotMachineRewardBucket::Data);
