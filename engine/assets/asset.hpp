#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace engine {

/// The bytes of an asset of the kind "Text".
struct TextAsset {
  std::string bytes;
};

/// One loaded object of the asset system: the name it is looked up by and an object of
/// one of the asset kinds (`TextAsset`, ...). Copies share the object.
class Asset {
 public:
  Asset() = default;
  template <class T>
  Asset(std::string name, std::shared_ptr<T> object)
      : m_name(std::move(name)), m_type(typeid(T)), m_object(std::move(object)) {}

  const std::string& Name() const { return m_name; }
  std::type_index Type() const { return m_type; }
  explicit operator bool() const { return m_object != nullptr; }
  bool operator==(const Asset& other) const { return m_object == other.m_object; }

  template <class T>
  bool Is() const {
    return m_object && m_type == std::type_index(typeid(T));
  }
  /// The object when it is of kind T, otherwise none.
  template <class T>
  std::shared_ptr<T> As() const {
    return Is<T>() ? std::static_pointer_cast<T>(m_object) : nullptr;
  }

 private:
  std::string m_name;
  std::type_index m_type = typeid(void);
  std::shared_ptr<void> m_object;
};

/// Makes the asset of a kind named in data from the file's bytes: "Text" (`TextAsset`),
/// "Prefab" (an object template in the scene format, `Prefab`), "SpriteAtlas" (`SpriteAtlas`)
/// or a kind whose reader the game registered (`AssetReaders`). The kinds are a closed set,
/// so data can never choose another class; an unknown kind or unreadable bytes give none
/// with the reason in `error`. `source` names the file in reports.
Asset ReadAsset(std::string_view kind, std::string name, std::string bytes, std::string_view source,
                std::string& error);

}  // namespace engine
