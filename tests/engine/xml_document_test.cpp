/*
 * Exercises XmlDocument and its XmlNode handles: a tree built in memory is written, parsed again
 * and compared, bad input must fail and leave no root, and lookups of absent elements must give
 * nodes that test false yet can still be called.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/serialization/xml_document.hpp"

namespace {

using engine::XmlDocument;
using engine::XmlNode;

// Keeps the order of the nodes, so comparing its result checks document order as well as the
// texts.
std::vector<std::string> TextsOf(const std::vector<XmlNode>& nodes) {
  std::vector<std::string> texts;
  for (const XmlNode& node : nodes) texts.push_back(node.Text());
  return texts;
}

TEST(XmlDocument, WrittenTextReadsBackTheSameTree) {
  XmlDocument written;
  XmlNode root = written.AppendChild("Manifest");
  XmlNode entries = root.AppendChild("Entries");
  // The & and < are markup characters, so this text survives only if writing escapes them and
  // parsing turns them back.
  entries.AppendChild("Id").SetText("a & <b>");
  entries.AppendChild("Note").SetText("skipped by name");
  entries.AppendChild("Id").SetText("ü");
  const std::string text = written.Text();
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test.
  EXPECT_EQ(text.rfind("<?xml", 0), 0u) << text;

  XmlDocument read;
  ASSERT_TRUE(read.Parse(text));
  EXPECT_EQ(read.Root().Name(), "Manifest");
  const XmlNode readEntries = read.Child("Manifest").Child("Entries");
  EXPECT_EQ(TextsOf(readEntries.Children("Id")), (std::vector<std::string>{"a & <b>", "ü"}));
  EXPECT_EQ(TextsOf(readEntries.Children()), (std::vector<std::string>{"a & <b>", "skipped by name", "ü"}));
  EXPECT_EQ(read.Text(), text);
}

TEST(XmlDocument, TextThatIsNotXmlLeavesTheDocumentEmpty) {
  XmlDocument document;
  // A good parse first, so that the failing one after it has an old tree to drop.
  ASSERT_TRUE(document.Parse("<Old><Id>1</Id></Old>"));
  for (const char* broken : {"<Open>", "<A></B>", "not xml at all <", "<A><B></A>", ""}) {
    EXPECT_FALSE(document.Parse(broken)) << broken;
    EXPECT_FALSE(document.Root()) << broken;
  }
}

TEST(XmlDocument, AMissingElementReadsEmptyAndIgnoresWrites) {
  XmlDocument document;
  ASSERT_TRUE(document.Parse("<Root><Empty/><Holder><Id>3</Id></Holder><Value>7</Value></Root>"));
  const XmlNode root = document.Root();
  XmlNode missing = root.Child("Missing");
  EXPECT_FALSE(missing);
  EXPECT_EQ(missing.Text(), "");
  EXPECT_TRUE(missing.Children().empty());
  // Appending to a missing node gives another missing node, so a chain of calls needs no check at
  // each link.
  EXPECT_FALSE(missing.AppendChild("Child"));
  missing.SetText("ignored");
  // Content means a child element or text: Holder has the first, Value the second and Empty
  // neither.
  EXPECT_FALSE(root.Child("Empty").HasContent());
  EXPECT_TRUE(root.Child("Holder").HasContent());
  EXPECT_TRUE(root.Child("Value").HasContent());
  EXPECT_TRUE(root.Child("Value").Children().empty());  // text is no element
  EXPECT_EQ(root.Child("Value").Text(), "7");
}

}  // namespace
