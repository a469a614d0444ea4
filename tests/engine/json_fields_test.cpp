/*
 * Reads JSON into plain records and writes records back to JSON, checking what is kept, what is
 * reported and in which order. Each record has a Fields function that hands its members by name to
 * a visitor, and the same function serves reading and writing. Reading returns a list of errors,
 * and an empty list means that all named values were taken.
 */
#include <gtest/gtest.h>

#include "engine/serialization/json_fields.hpp"

namespace {

using engine::serialization::Json;
using engine::serialization::OverwriteFromJson;
using engine::serialization::OverwriteFromJsonText;
using engine::serialization::ToJson;

enum class Mode { A = 0, B = 1 };

struct Inner {
  int Count = 3;
  std::string Label = "inner";
};
// Fields has to be in the record's own namespace, because the serializer finds it through the
// argument's type.
template <class V>
void Fields(V& v, Inner& r) {
  v("Count", r.Count);
  v("Label", r.Label);
}

struct Outer {
  bool Flag = true;
  float Speed = 1.5f;
  Mode Kind = Mode::A;
  std::vector<int> Numbers{1, 2};
  Inner Nested;
  engine::Vec2 Offset{1, 2};
};
template <class V>
void Fields(V& v, Outer& r) {
  v("Flag", r.Flag);
  v("Speed", r.Speed);
  v("Kind", r.Kind);
  v("Numbers", r.Numbers);
  v("Nested", r.Nested);
  v("Offset", r.Offset);
}

TEST(JsonFields, OverwriteKeepsUnnamedFieldsAndIgnoresUnknownNames) {
  Outer o;
  // The integer 4 is accepted for a float, and the enum is read by its number, so 1 gives Mode::B.
  const auto errors = OverwriteFromJsonText(R"({"Speed": 4, "Nested": {"Label": "x"}, "Unknown": 7, "Kind": 1})", o);
  EXPECT_TRUE(errors.empty());
  EXPECT_TRUE(o.Flag);
  EXPECT_FLOAT_EQ(o.Speed, 4.0f);
  EXPECT_EQ(o.Kind, Mode::B);
  EXPECT_EQ(o.Nested.Count, 3);
  EXPECT_EQ(o.Nested.Label, "x");
}

TEST(JsonFields, WrongTypesAreReportedWithTheirPathAndLeaveTheValue) {
  Outer o;
  const auto errors = OverwriteFromJsonText(R"({"Flag": 1, "Nested": {"Count": "three"}, "Numbers": [5, "x", 6]})", o);
  ASSERT_EQ(errors.size(), 3u);
  // Errors follow the order of the Fields calls, not of the text: Numbers comes before Nested
  // although the text has them the other way round. The index counts places in the JSON array, and
  // the bad element is dropped, leaving 5 and 6.
  EXPECT_EQ(errors[0], "$.Flag: expected a boolean");
  EXPECT_EQ(errors[1], "$.Numbers[1]: expected an integer");
  EXPECT_EQ(errors[2], "$.Nested.Count: expected an integer");
  EXPECT_TRUE(o.Flag);
  EXPECT_EQ(o.Nested.Count, 3);
  EXPECT_EQ(o.Numbers, (std::vector<int>{5, 6}));
}

TEST(JsonFields, WriteIsInDeclarationOrderAndReadsBack) {
  Outer o;
  o.Speed = 2.25f;
  o.Numbers = {9};
  const Json j = ToJson(o);
  std::vector<std::string> keys;
  for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"Flag", "Speed", "Kind", "Numbers", "Nested", "Offset"}));
  Outer back;
  EXPECT_TRUE(OverwriteFromJson(j, back).empty());
  EXPECT_FLOAT_EQ(back.Speed, 2.25f);
  EXPECT_EQ(back.Numbers, (std::vector<int>{9}));
}

TEST(JsonFields, BrokenTextIsOneError) {
  Outer o;
  EXPECT_EQ(OverwriteFromJsonText("{not json", o), (std::vector<std::string>{"$: not valid JSON"}));
  EXPECT_FLOAT_EQ(o.Speed, 1.5f);
}

}  // namespace
