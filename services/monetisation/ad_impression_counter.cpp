/*
 * Raises the save-file counter picked by a member pointer, testing for the maximum first because
 * overflowing a signed integer is undefined behaviour.
 */
#include "services/monetisation/ad_impression_counter.hpp"

#include <limits>

#include "core/persistence/persistence_service.hpp"

namespace yolkrise {

void CountInSaveFile(std::int32_t AdImpressionData::*counter) {
  PersistenceService::SaveWithModifications([counter](SaveFile& save) {
    std::int32_t& value = save.AdImpressionData.*counter;
    if (value < std::numeric_limits<std::int32_t>::max()) ++value;
  });
}

}  // namespace yolkrise
