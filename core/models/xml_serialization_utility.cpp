/*
 * Turns models into XML text and back. Both directions pass a visitor to the model's Fields, which
 * names each member: XmlWriter appends an element per member, XmlReader looks the element up by
 * name and fills the member. Reference members only carry identifiers here, so a model that was
 * read still needs CollectReferences once the models it refers to are loaded.
 */
#include "core/models/xml_serialization_utility.hpp"

#include <charconv>
#include <type_traits>

#include "engine/serialization/xml_document.hpp"

namespace vantrel::models {

namespace {

std::string PlainText(const PlainMember& member) {
  return std::visit(
      [](auto* value) -> std::string {
        using V = std::remove_pointer_t<decltype(value)>;
        if constexpr (std::is_same_v<V, std::string>) {
          return *value;
        } else if constexpr (std::is_same_v<V, bool>) {
          return *value ? "true" : "false";
        } else {
          // std::to_chars ignores the locale and adds no terminator, so the string is cut at
          // result.ptr. The buffer has room for any 64-bit integer and for the shortest form of a
          // double.
          char buffer[64];
          const auto result = std::to_chars(buffer, buffer + sizeof(buffer), *value);
          return std::string(buffer, result.ptr);
        }
      },
      member);
}

// Parses text into the member and returns false if it does not fit the member's type; the member
// then keeps its value.
bool ReadPlain(std::string_view text, const PlainMember& member) {
  return std::visit(
      [text](auto* value) -> bool {
        using V = std::remove_pointer_t<decltype(value)>;
        if constexpr (std::is_same_v<V, std::string>) {
          *value = std::string(text);
          return true;
        } else if constexpr (std::is_same_v<V, bool>) {
          // The match is exact: "True" or an empty text is a failure, not false.
          if (text == "true" || text == "1") *value = true;
          else if (text == "false" || text == "0") *value = false;
          else return false;
          return true;
        } else {
          V parsed{};
          const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
          // The whole text has to be consumed: "12" is read, while "12a" stops at the "a" and is
          // refused. Empty text and leading spaces fail as well.
          if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
          *value = parsed;
          return true;
        }
      },
      member);
}

class XmlWriter final : public ModelMembers {
 public:
  explicit XmlWriter(engine::XmlNode root) : m_root(root) {}

 protected:
  void OnPlain(std::string_view name, PlainMember member) override { m_root.AppendChild(name).SetText(PlainText(member)); }
  void OnReference(std::string_view name, ModelReferenceMember& member) override {
    member.WriteXml(m_root.AppendChild(name));
  }

 private:
  engine::XmlNode m_root;
};

// Members missing from the text keep the values of a new model, as other fields do when
// a record is read.
class XmlReader final : public ModelMembers {
 public:
  explicit XmlReader(engine::XmlNode root) : m_root(root) {}
  bool Failed() const { return m_failed; }

 protected:
  void OnPlain(std::string_view name, PlainMember member) override {
    const engine::XmlNode element = m_root.Child(name);
    // An absent element is no failure, but one with unreadable text is. The flag stays set while
    // the remaining members are still visited.
    if (element && !ReadPlain(element.Text(), member)) m_failed = true;
  }
  void OnReference(std::string_view name, ModelReferenceMember& member) override {
    if (const engine::XmlNode element = m_root.Child(name)) member.ReadXml(element);
  }

 private:
  engine::XmlNode m_root;
  bool m_failed = false;
};

}  // namespace

std::string XmlSerializationUtility::XmlSerializeToString(Model& model) {
  engine::XmlDocument document;
  engine::XmlNode root = document.AppendChild(model.ElementName());
  root.AppendChild("Id").SetText(model.Id());
  XmlWriter writer(root);
  model.Fields(writer);
  return document.Text();
}

std::shared_ptr<Model> XmlSerializationUtility::XmlDeserializeFromString(std::string_view text,
                                                                         const ModelType& type) {
  engine::XmlDocument document;
  if (!document.Parse(text)) return nullptr;
  // Made only after the text has parsed, so malformed XML leaves no model to undo. From here on,
  // each failing path has to call Delete before returning.
  std::shared_ptr<Model> model = type.make();
  const engine::XmlNode root = document.Root();
  if (root.Name() != model->ElementName()) {
    model->Delete();
    return nullptr;
  }
  // Without an Id element the model keeps the identifier it was made with.
  if (const engine::XmlNode id = root.Child("Id")) model->SetId(id.Text());
  XmlReader reader(root);
  model->Fields(reader);
  if (reader.Failed()) {
    model->Delete();
    return nullptr;
  }
  return model;
}

}  // namespace vantrel::models
