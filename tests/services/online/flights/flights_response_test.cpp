// The flights backend's reply lines read into the configuration dictionary, with what a
// careless or broken backend may send.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/serialization/json_fields.hpp"
#include "services/online/flights/flights_response.hpp"

namespace {

using engine::serialization::Json;
using vantrel::flights::FlightsResponse;

// The lines are read in order and the first "flight" line wins, so the version stays "12" although
// "flight=99" follows. Plain records pile up in a list, while records with key and value, or
// ConfigKey and ConfigValue, fold into one dictionary per type. In the second Speeds record the
// value "-" drops the speed field and leaves the id.
TEST(FlightsResponse, ReadsListAndDictionaryRecordsWithTheFlightAndTheHash) {
  const Json reply = FlightsResponse::Parse(
      "flight=12;;;\n"
      "lastUpdateHash=5f2b;;;\n"
      "dataType=Speeds;;;dataValue=id=1;speed=2;;;end\n"
      "\n"
      "dataType=Speeds;;;dataValue=id=2;speed=-;;;end\n"
      "dataType=GameConfig;;;dataValue=key=Lives;value=3;;;end\n"
      "dataType=GameConfig;;;dataValue=key=Coins;value=10;;;end\n"
      "dataType=Texts;;;dataValue=ConfigKey=title;ConfigValue=Hi;;;end\n"
      "flight=99;;;\n"
      "something else\n");
  // Numbers stay text on purpose: "12" and "3" are strings here, and a reader that converted them
  // would fail the comparison.
  const Json expected = Json::parse(R"({
    "FlightVersion": "12", "LastUpdateHash": "5f2b",
    "Speeds": [{"id": "1", "speed": "2"}, {"id": "2"}],
    "GameConfig": {"Lives": "3", "Coins": "10"},
    "Texts": {"title": "Hi"}})");
  EXPECT_EQ(reply, expected) << reply.dump();
}

TEST(FlightsResponse, OddLinesGiveSaneValuesOrNothing) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // The first usable record of a type fixes its shape. After "key=k;value=v" has made A a
  // dictionary, "id=1" is ignored, and the other way round. A name already taken by plain text, as
  // FlightVersion is, is not replaced by a record either.
  const std::vector<Case> cases = {
      {"", "{}"},
      {"\n\n", "{}"},
      {"flight;;;", R"({"FlightVersion": ""})"},                       // no "=": the empty text
      {"lastUpdateHash", R"({"LastUpdateHash": ""})"},
      {"lastUpdateHash=;;;", R"({"LastUpdateHash": ""})"},
      {"dataType=A;;;dataValue=id=1;;;", "{}"},                        // the third piece is empty
      {"dataType=A;;;dataValue=id=1", "{}"},                           // two pieces
      {"dataType=A;;;dataValue=;;;x", R"({"A": []})"},                 // no fields: the entry only
      {"dataType;;;dataValue=id=1;;;x", R"({"": [{"id": "1"}]})"},     // no name: the empty one
      {"dataType=A;;;dataValue=id=1=2;x;y=;;;x", R"({"A": []})"},      // no field in two parts
      {"dataType=A;;;dataValue=key=k;value=v;;;x\ndataType=A;;;dataValue=id=1;;;x", R"({"A": {"k": "v"}})"},
      {"dataType=A;;;dataValue=id=1;;;x\ndataType=A;;;dataValue=key=k;value=v;;;x", R"({"A": [{"id": "1"}]})"},
      {"flight=3;;;\ndataType=FlightVersion;;;dataValue=id=1;;;x", R"({"FlightVersion": "3"})"},
      {"dataType=A;;;dataValue=id=1;;;x\r\n", R"({"A": [{"id": "1"}]})"},
  };
  // Both sides are compared as parsed values, so the order of keys and the spacing of the expected
  // text do not matter.
  for (const Case& c : cases) EXPECT_EQ(FlightsResponse::Parse(c.text), Json::parse(c.expected)) << c.text;
}

}  // namespace
