#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
struct xml_node_struct;
}  // namespace pugi

namespace engine {

/// An element of an `XmlDocument`, valid while its document lives. A missing element is an
/// empty node: it reads as false, has no children and no text, and ignores writes.
class XmlNode {
 public:
  XmlNode() = default;

  explicit operator bool() const { return m_node != nullptr; }
  std::string Name() const;

  /// A new last child element.
  XmlNode AppendChild(std::string_view name);
  /// The first child element of that name; an empty node when there is none.
  XmlNode Child(std::string_view name) const;
  /// Every child element, in order (text and comments left out).
  std::vector<XmlNode> Children() const;
  /// The child elements of that name, in order.
  std::vector<XmlNode> Children(std::string_view name) const;
  /// Whether the element holds anything at all, an element or text.
  bool HasContent() const;

  /// The element's text (its first text child); empty when it has none.
  std::string Text() const;
  void SetText(std::string_view text);

 private:
  friend class XmlDocument;
  explicit XmlNode(pugi::xml_node_struct* node) : m_node(node) {}

  pugi::xml_node_struct* m_node = nullptr;
};

/// An XML document in memory, read from and written to text (UTF-8). The engine's one XML
/// library stays behind it.
class XmlDocument {
 public:
  XmlDocument();
  ~XmlDocument();
  XmlDocument(const XmlDocument&) = delete;
  XmlDocument& operator=(const XmlDocument&) = delete;

  /// Replaces the content with a whole text; false, with the document left empty, when the
  /// text is not well-formed XML.
  bool Parse(std::string_view text);
  /// The text with its declaration, elements indented by two blanks a level.
  std::string Text() const;

  XmlNode AppendChild(std::string_view name);
  XmlNode Child(std::string_view name) const;
  /// The top element; an empty node when there is none.
  XmlNode Root() const;

 private:
  std::unique_ptr<pugi::xml_document> m_document;
};

}  // namespace engine
