#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/analytics/analytics_attributes.hpp"

namespace vantrel::analytics {

/// One analytics event: a name, a category (the maker's backend filters on it), its
/// attributes and the customer value it adds (0 unless set).
struct AnalyticsEvent {
  std::string Name;
  std::string Category;
  engine::AnalyticsAttributes EventData;
  std::int32_t CustomerValueIncrease = 0;

  AnalyticsEvent(std::string name, std::string category, engine::AnalyticsAttributes data = {})
      : Name(std::move(name)), Category(std::move(category)), EventData(std::move(data)) {}

  /// The same name, category and attributes; the customer value is passed beside it.
  AnalyticsEvent Clone() const { return AnalyticsEvent(Name, Category, EventData); }
};

}  // namespace vantrel::analytics
