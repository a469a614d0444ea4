// The core's record types that are loaded as resources, their reading compiled once here.
#include "core/config/game_float_variable.hpp"
#include "core/config/variable.hpp"
#include "core/features/player_settings_data.hpp"
#include "core/game_events/game_event.hpp"
#include "core/skins/currency_object.hpp"
#include "core/skins/skin_store_prices.hpp"
#include "core/skins/skin_unlock_rule_bucket.hpp"
#include "core/skins/skinnable_object_database.hpp"
#include "core/skins/yolkrise_skinnable_object.hpp"
#include "engine/scene/record_resource.hpp"

// This FloatVariable and the one in yolkrise further down are separate types that share a name, so
// each needs its own line and its namespace spelled out.
ENGINE_RECORD_RESOURCE(vantrel::FloatVariable);
ENGINE_RECORD_RESOURCE(vantrel::features::PlayerSettingsData);
ENGINE_RECORD_RESOURCE(vantrel::runtime::CurrencyObject);
ENGINE_RECORD_RESOURCE(vantrel::runtime::GameEvent);
ENGINE_RECORD_RESOURCE(vantrel::runtime::SkinnableObjectDatabase);
ENGINE_RECORD_RESOURCE(yolkrise::FloatVariable);
ENGINE_RECORD_RESOURCE(yolkrise::SkinStoreData);
// The record is the nested Data, not SkinUnlockRuleBucketObject around it.
ENGINE_RECORD_RESOURCE(yolkrise::SkinUnlockRuleBucketObject::Data);
ENGINE_RECORD_RESOURCE(yolkrise::YolkriseSkinnableObject);
