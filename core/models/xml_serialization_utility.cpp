#include "core/models/xml_serialization_utility.hpp"

#include <charconv>
#include <sstream>
#include <type_traits>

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
          char buffer[64];
          const auto result = std::to_chars(buffer, buffer + sizeof(buffer), *value);
          return std::string(buffer, result.ptr);
        }
      },
      member);
}

bool ReadPlain(std::string_view text, const PlainMember& member) {
  return std::visit(
      [text](auto* value) -> bool {
        using V = std::remove_pointer_t<decltype(value)>;
        if constexpr (std::is_same_v<V, std::string>) {
          *value = std::string(text);
          return true;
        } else if constexpr (std::is_same_v<V, bool>) {
          if (text == "true" || text == "1") *value = true;
          else if (text == "false" || text == "0") *value = false;
          else return false;
          return true;
        } else {
          V parsed{};
          const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
          if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
          *value = parsed;
          return true;
        }
      },
      member);
}

class XmlWriter final : public ModelMembers {
 public:
  explicit XmlWriter(pugi::xml_node root) : m_root(root) {}

 protected:
  void OnPlain(std::string_view name, PlainMember member) override {
    m_root.append_child(std::string(name).c_str()).text().set(PlainText(member).c_str());
  }
  void OnReference(std::string_view name, ModelReferenceMember& member) override {
    member.WriteXml(m_root.append_child(std::string(name).c_str()));
  }

 private:
  pugi::xml_node m_root;
};

// Members missing from the text keep the values of a new model, as other fields do when
// a record is read.
class XmlReader final : public ModelMembers {
 public:
  explicit XmlReader(pugi::xml_node root) : m_root(root) {}
  bool Failed() const { return m_failed; }

 protected:
  void OnPlain(std::string_view name, PlainMember member) override {
    const pugi::xml_node element = m_root.child(std::string(name).c_str());
    if (element && !ReadPlain(element.text().as_string(), member)) m_failed = true;
  }
  void OnReference(std::string_view name, ModelReferenceMember& member) override {
    if (const pugi::xml_node element = m_root.child(std::string(name).c_str())) member.ReadXml(element);
  }

 private:
  pugi::xml_node m_root;
  bool m_failed = false;
};

}  // namespace

std::string XmlSerializationUtility::DocumentText(const pugi::xml_document& document) {
  std::ostringstream out;
  document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
  return out.str();
}

bool XmlSerializationUtility::Parse(std::string_view text, pugi::xml_document& document) {
  if (document.load_buffer(text.data(), text.size())) return true;
  document.reset();
  return false;
}

std::string XmlSerializationUtility::XmlSerializeToString(Model& model) {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child(std::string(model.ElementName()).c_str());
  root.append_child("Id").text().set(model.Id().c_str());
  XmlWriter writer(root);
  model.Fields(writer);
  return DocumentText(document);
}

std::shared_ptr<Model> XmlSerializationUtility::XmlDeserializeFromString(std::string_view text,
                                                                         const ModelType& type) {
  pugi::xml_document document;
  if (!Parse(text, document)) return nullptr;
  std::shared_ptr<Model> model = type.make();
  const pugi::xml_node root = document.document_element();
  if (root.name() != model->ElementName()) {
    model->Delete();
    return nullptr;
  }
  if (const pugi::xml_node id = root.child("Id")) model->SetId(id.text().as_string());
  XmlReader reader(root);
  model->Fields(reader);
  if (reader.Failed()) {
    model->Delete();
    return nullptr;
  }
  return model;
}

}  // namespace vantrel::models
