#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace vantrel::runtime {

/// One member of an enumeration as it is declared: its value, its name and, when the
/// declaration gives one, its display text.
template <class E>
struct EnumMember {
  E value;
  std::string_view name;
  const char* description = nullptr;  // none when the member carries no display text
};

/// Display texts of enumeration members.
///
/// An enumeration takes part by declaring, beside itself, a function found by argument
/// lookup that lists its members:
/// @code
///   enum class Rarity { Common, Rare };
///   constexpr std::array<EnumMember<Rarity>, 2> EnumMembersOf(Rarity) {
///     return {{{Rarity::Common, "Common", "Everyday"}, {Rarity::Rare, "Rare"}}};
///   }
/// @endcode
/// Main thread.
class EnumDescriptionUtility final {
 public:
  EnumDescriptionUtility() = delete;

  /// The member's display text (remembered per value once found), else its text form:
  /// the member's name, or the number for a value that names no member.
  template <class E>
    requires std::is_enum_v<E>
  static std::string GetDescription(E value) {
    const std::type_index type(typeid(E));
    const auto number = static_cast<std::int64_t>(value);
    if (auto cached = FindCached(type, number)) return *cached;
    const std::string text = TextForm(value);
    for (const auto& member : EnumMembersOf(E{})) {
      if (member.name != text) continue;
      if (!member.description) break;
      Remember(type, number, member.description);
      return member.description;
    }
    return text;
  }

 private:
  template <class E>
  static std::string TextForm(E value) {
    for (const auto& member : EnumMembersOf(E{}))
      if (member.value == value) return std::string(member.name);
    return std::to_string(static_cast<std::int64_t>(value));
  }

  static std::optional<std::string> FindCached(std::type_index type, std::int64_t value);
  static void Remember(std::type_index type, std::int64_t value, std::string description);
};

}  // namespace vantrel::runtime
