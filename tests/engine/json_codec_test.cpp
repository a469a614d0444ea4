#include <gtest/gtest.h>

#include <random>

#include <nlohmann/json.hpp>

#include "engine/serialization/json_codec.hpp"
#include "engine/serialization/json_fields.hpp"

namespace {

using engine::serialization::DumpJson;
using engine::serialization::Json;
using engine::serialization::ParseJson;

// The codec's reading of `text` against the library's own parser: the same texts taken, with the
// same tree (member order and each number's kind included), or the same message.
void JsonCodecExpectParsedAsTheLibraryDoes(const std::string& text) {
  std::string error;
  const std::optional<Json> built = ParseJson(text, &error);
  std::string expectedError;
  std::optional<Json> expected;
  try {
    expected = Json::parse(text);
  } catch (const Json::exception& e) {
    expectedError = e.what();
  }
  ASSERT_EQ(built.has_value(), expected.has_value()) << text;
  if (!expected) {
    EXPECT_EQ(error, expectedError) << text;
    return;
  }
  EXPECT_EQ(*built, *expected) << text;
  // Equal trees may still differ in order or in a number's kind; the text says both.
  EXPECT_EQ(built->dump(), expected->dump()) << text;
  EXPECT_EQ(built->type(), expected->type()) << text;
}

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

// The codec builds its trees from the library's parse events; each tree must be the one the
// library's own parser builds, members in the same order (a repeated key keeps its first
// place and its last value), numbers of the same kinds, and a broken text the same reason.
TEST(JsonCodec, ParsesExactlyTheTreeTheLibrarysParserBuilds) {
  const char* const texts[] = {
      R"({})", R"([])", "null", "true", " 17 ", "-3", "18446744073709551615", "18446744073709551616", "-0", "0.1",
      "1e308", "2.5E-3", R"("a\u00e9\ud83d\ude00\n\"\\")",
      R"({"b": 1, "a": {"z": [1, 2, {"y": null}], "x": "long enough to leave the string's own room"}, "c": []})",
      R"({"k": 1, "j": {"deep": [[[{"d": [true, false]}]]]}, "k": {"again": 2}, "l": 3, "k": [4]})",
      R"([{"a": 1}, {"a": 2, "b": {"c": {"d": {"e": {"f": {"g": {}}}}}}}, [], [[]], "", 0])",
      R"({"name": "Root", "components": [{"type": "Holder", "fields": {"Count": 2, "Items": [{"ref": "A"}, null]}}],
          "children": [{"name": "A"}, {"name": "B", "children": [{"name": "C", "transform": {"position": {"x": 1.5}}}]}]})",
      "\xEF\xBB\xBF{\"after a byte order mark\": 1}", " \t\r\n[ 1 ,\t2 ]\n ", R"(["\/\b\f\r\t\u0000\u007f\u07FF\uFFFF"])",
      "\"\xC2\x80 \xDF\xBF \xE0\xA0\x80 \xED\x9F\xBF \xEE\x80\x80 \xF0\x90\x80\x80 \xF3\xBF\xBF\xBF \xF4\x8F\xBF\xBF \x7F\"",
      "[1.5e+3, -1.25E-2, 123456789012345678901234567890, -9223372036854775808, -9223372036854775809, 0, -0.0, 1E2]",
      "\"n\\u00e3o, cora\\u00e7\\u00e3o: n\xC3\xA3o\"", R"({"":{"":[""]}})",
      // Broken: every one fails with the library's own message.
      "", "{", R"({"a": })", R"({"a" 1})", "[1, 2", R"({"a": 1,})", "[1] [2]", R"("unterminated)", "1e999", "tru",
      R"({"a": "\ud800"})", "\xff", "01", "1.", "-", ".5", "+1", "1e", "[1,]", R"({"a": 1 "b": 2})", "truex",
      R"(["\udc00"])", R"(["\ud800\u0041"])", R"(["\ud800x"])", R"(["\u12g4"])", R"(["\q"])", "\"\x01\"", "\"\xC1\xBF\"",
      "\"\xE0\x9F\xBF\"", "\"\xED\xA0\x80\"", "\"\xF4\x90\x80\x80\"", "\"\xF5\x80\x80\x80\"", "\"\xC2\"", "\xEF\xBB{}",
      "[1] // note", "nul", "[\"a\"\n"};
  // Deep nesting, read without recursion.
  const std::string deep = std::string(3000, '[') + std::string(3000, ']');
  std::vector<std::string> all(std::begin(texts), std::end(texts));
  all.push_back(deep);
  all.push_back(deep.substr(1));
  all.push_back(std::string("{\"a\": 1}\0", 9));
  for (const std::string& text : all) JsonCodecExpectParsedAsTheLibraryDoes(text);
}

// The same for texts broken at random: bytes changed, dropped, doubled or cut off, taken from
// texts of the kinds the game reads (the mutations are the same every run).
TEST(JsonCodec, ParsesBrokenTextsAsTheLibrarysParserDoes) {
  const std::string seeds[] = {
      R"({"name": "Egg", "tag": "Egg", "transform": {"position": {"x": -1.5, "y": 2e1}},
          "components": [{"type": "Holder", "fields": {"Count": 3, "Label": "a\tb\u00e9", "Items": [null, true, false]}}],
          "children": [{"name": "Shell", "active": false}]})",
      "{\"key\": \"n\xC3\xA3o \xE2\x82\xAC \xF0\x9F\x90\x94\", \"list\": [0, -0, 18446744073709551615, 1.25E-3, \"\\ud83d\\udc14\"]}",
      "[[], {}, [[{\"a\": [1, 2, 3]}]], \"\\\"quoted\\\" \\\\ \\/ \\b\\f\\n\\r\\t\"]"};
  const char inserts[] = {'"', '\\', '{', '}', '[', ']', ',', ':', '.', 'e', '-', '0', ' ', '\x80', '\xC3', '\x01', 'u'};
  std::mt19937 random(2027);
  for (const std::string& seed : seeds) {
    for (int round = 0; round < 700; ++round) {
      std::string text = seed;
      const int changes = 1 + static_cast<int>(random() % 3);
      for (int c = 0; c < changes && !text.empty(); ++c) {
        const std::size_t at = random() % text.size();
        switch (random() % 4) {
          case 0: text[at] = inserts[random() % sizeof(inserts)]; break;
          case 1: text.erase(at, 1); break;
          case 2: text.insert(at, 1, text[at]); break;
          default: text.resize(at); break;
        }
      }
      JsonCodecExpectParsedAsTheLibraryDoes(text);
    }
  }
}

}  // namespace
