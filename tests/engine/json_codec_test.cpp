#include <gtest/gtest.h>

#include "engine/serialization/json_codec.hpp"
#include "engine/serialization/json_fields.hpp"

namespace {

using engine::serialization::DumpJson;
using engine::serialization::Json;
using engine::serialization::ParseJson;

struct Tuning {
  int Count = 0;
  float Speed = 0.0f;
  bool On = false;
  std::string Name = "x";
};
template <class V>
void Fields(V& v, Tuning& t) {
  v("Count", t.Count);
  v("Speed", t.Speed);
  v("On", t.On);
  v("Name", t.Name);
}

TEST(JsonCodec, TreesAndRecordsAgreeOnNumbersAndBooleans) {
  // A tree written by the codec reads into a record...
  const auto tree = ParseJson(R"({"Count": 7, "Speed": 0.1, "On": true, "Extra": [1, {"a": null}]})");
  ASSERT_TRUE(tree);
  Tuning t;
  EXPECT_TRUE(engine::serialization::OverwriteFromJsonText(DumpJson(*tree), t).empty());
  EXPECT_EQ(t.Count, 7);
  EXPECT_FLOAT_EQ(t.Speed, 0.1f);
  EXPECT_TRUE(t.On);
  // ...and a record's text is what the codec writes for the same values.
  const std::string recordText = DumpJson(engine::serialization::ToJson(t));
  EXPECT_EQ(recordText, R"({"Count":7,"Speed":0.1,"On":true,"Name":"x"})");
  EXPECT_EQ(DumpJson(*ParseJson(recordText)), recordText);
}

TEST(JsonCodec, BrokenTextIsNothingWithTheParsersReason) {
  for (const char* bad : {"", "{", "{\"a\":}", "[1,]", "nul", "{\"a\":1}x", "\"\xff\""}) {
    std::string error;
    EXPECT_FALSE(ParseJson(bad, &error)) << bad;
    EXPECT_FALSE(error.empty());
  }
}

TEST(JsonCodec, WritesTextThatIsNotUtf8WithoutFailing) {
  const Json j = {{"name", std::string("bad \xff byte")}};
  const std::string text = DumpJson(j);
  EXPECT_TRUE(ParseJson(text));
}

TEST(JsonCodec, NullTextMembersReadAsEmpty) {
  Tuning t;
  EXPECT_TRUE(engine::serialization::OverwriteFromJsonText(R"({"Name": null})", t).empty());
  EXPECT_EQ(t.Name, "");
}

}  // namespace
