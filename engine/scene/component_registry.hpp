#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "engine/object/component.hpp"
#include "engine/serialization/record.hpp"

namespace engine {

class FieldBinder;
class FieldWriter;

/// Maps the type names that scene data uses (`ENGINE_COMPONENT`) to a factory, the type's
/// field table (`Fields(v, component)`, found by argument-dependent lookup) and the methods
/// that scene data may wire up as callbacks. Each folder fills it from its own
/// `RegisterComponents(engine::ComponentRegistry&)`; nothing registers itself.
class ComponentRegistry {
 public:
  struct Entry {
    std::string typeName;
    std::type_index type = std::type_index(typeid(void));
    std::function<std::unique_ptr<Component>()> create;
    std::function<void(Component&, FieldBinder&)> bind;
    std::function<void(Component&, FieldWriter&)> write;
    /// Each value is a `std::function<void(Component&, Args...)>` for the method's parameters.
    std::map<std::string, std::any, std::less<>> methods;
  };

  /// Adds methods of one registered type to the method table.
  template <class T>
  class TypeEntry {
   public:
    explicit TypeEntry(Entry& entry) : m_entry(entry) {}

    template <class C, class... A>
    TypeEntry& Method(std::string name, void (C::*method)(A...)) {
      static_assert(std::is_base_of_v<C, T>);
      m_entry.methods[std::move(name)] = std::function<void(Component&, A...)>(
          [method](Component& c, A... args) { (static_cast<T&>(c).*method)(std::forward<A>(args)...); });
      return *this;
    }

   private:
    Entry& m_entry;
  };

  /// Registers `T` under `T::kTypeName`. Registering the same type again changes nothing;
  /// another type under a name already taken is a programming error. The type's field table
  /// is compiled for scene data here: a file that registers includes
  /// "engine/scene/field_binder.hpp" (the files that only pass the registry on do not).
  template <class T>
  TypeEntry<T> Register() {
    static_assert(std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>);
    const std::string name(T::kTypeName);
    auto [it, added] = m_entries.try_emplace(name);
    Entry& entry = it->second;
    if (!added) {
      if (entry.type != std::type_index(typeid(T)))
        throw std::logic_error("two component types registered as '" + name + "'");
      return TypeEntry<T>(entry);
    }
    entry.typeName = name;
    entry.type = std::type_index(typeid(T));
    entry.create = [] { return std::make_unique<T>(); };
    entry.bind = [](Component& c, FieldBinder& binder) {
      if constexpr (serialization::Record<T>) Fields(binder, static_cast<T&>(c));
    };
    entry.write = [](Component& c, FieldWriter& writer) {
      if constexpr (serialization::Record<T>) Fields(writer, static_cast<T&>(c));
    };
    return TypeEntry<T>(entry);
  }

  const Entry* Find(std::string_view typeName) const;

 private:
  std::map<std::string, Entry, std::less<>> m_entries;
};

}  // namespace engine
