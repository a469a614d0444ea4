// The flights' text values read as the configuration's own kinds before they are merged.
#include <gtest/gtest.h>

#include "core/config/delivered_texts.hpp"
#include "engine/serialization/json_fields.hpp"

namespace {

using engine::serialization::Json;

TEST(DeliveredTexts, ReadEachTextAsTheKindOfTheValueAtItsPlace) {
  // One array element serves as the model for all delivered elements, and an empty array offers no
  // model.
  const Json shape = Json::parse(R"({"FlightVersion": 0, "GameConfig": {"Speed": 1.5, "On": false, "Name": "x", "Lives": 3},
      "Levels": [{"Id": 1, "Hard": true}], "Empty": []})");
  const Json delivered = Json::parse(R"({"FlightVersion": "12", "LastUpdateHash": "h",
      "GameConfig": {"Speed": "2.25", "On": "TRUE", "Name": "7", "Lives": "three", "New": "1"},
      "Levels": [{"Id": "4", "Hard": "0"}, {"Id": "5"}], "Empty": [{"a": "1"}]})");
  // Text stays text where the shape holds text ("7"), has no such place ("New", "h"), has no model
  // element ("1"), or where it does not read as the wanted kind ("three"). Booleans accept "TRUE"
  // and "0".
  const Json expected = Json::parse(R"({"FlightVersion": 12, "LastUpdateHash": "h",
      "GameConfig": {"Speed": 2.25, "On": true, "Name": "7", "Lives": "three", "New": "1"},
      "Levels": [{"Id": 4, "Hard": false}, {"Id": 5}], "Empty": [{"a": "1"}]})");
  EXPECT_EQ(vantrel::DeliveredTexts::TypedLike(delivered, shape), expected);
}

}  // namespace
