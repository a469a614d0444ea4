#include "engine/serialization/xml_document.hpp"

#include <sstream>

#include <pugixml.hpp>

namespace engine {
namespace {

pugi::xml_node Node(pugi::xml_node_struct* node) { return pugi::xml_node(node); }

}  // namespace

std::string XmlNode::Name() const { return Node(m_node).name(); }

XmlNode XmlNode::AppendChild(std::string_view name) {
  return XmlNode(Node(m_node).append_child(std::string(name).c_str()).internal_object());
}

XmlNode XmlNode::Child(std::string_view name) const {
  return XmlNode(Node(m_node).child(std::string(name).c_str()).internal_object());
}

std::vector<XmlNode> XmlNode::Children() const {
  std::vector<XmlNode> children;
  for (pugi::xml_node child : Node(m_node).children())
    if (child.type() == pugi::node_element) children.push_back(XmlNode(child.internal_object()));
  return children;
}

std::vector<XmlNode> XmlNode::Children(std::string_view name) const {
  std::vector<XmlNode> children;
  const std::string wanted(name);  // the range keeps a pointer to it
  for (pugi::xml_node child : Node(m_node).children(wanted.c_str())) children.push_back(XmlNode(child.internal_object()));
  return children;
}

bool XmlNode::HasContent() const { return static_cast<bool>(Node(m_node).first_child()); }

std::string XmlNode::Text() const { return Node(m_node).text().as_string(); }

void XmlNode::SetText(std::string_view text) { Node(m_node).text().set(std::string(text).c_str()); }

XmlDocument::XmlDocument() : m_document(std::make_unique<pugi::xml_document>()) {}

XmlDocument::~XmlDocument() = default;

bool XmlDocument::Parse(std::string_view text) {
  if (m_document->load_buffer(text.data(), text.size())) return true;
  m_document->reset();
  return false;
}

std::string XmlDocument::Text() const {
  std::ostringstream out;
  m_document->save(out, "  ", pugi::format_default, pugi::encoding_utf8);
  return out.str();
}

XmlNode XmlDocument::AppendChild(std::string_view name) {
  return XmlNode(m_document->append_child(std::string(name).c_str()).internal_object());
}

XmlNode XmlDocument::Child(std::string_view name) const {
  return XmlNode(m_document->child(std::string(name).c_str()).internal_object());
}

XmlNode XmlDocument::Root() const { return XmlNode(m_document->document_element().internal_object()); }

}  // namespace engine
