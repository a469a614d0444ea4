#include "engine/serialization/json_codec.hpp"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine::serialization {

namespace {

// Builds the same tree as the library's own parser, from its events. The library's builder
// puts each member of an object in place as its key comes, and an ordered object keeps its
// members in a vector of pairs whose key is const: every time the vector grew it copied the
// members already read, their whole subtrees with them. Here an object's members are
// gathered in a vector that moves them and are moved once into an object made with room for
// all of them. A repeated key keeps its first place and takes the last value, as the
// library's builder does.
class TreeBuilder {
 public:
  bool null() { return Put(Json(nullptr)); }
  bool boolean(bool value) { return Put(Json(value)); }
  bool number_integer(Json::number_integer_t value) { return Put(Json(value)); }
  bool number_unsigned(Json::number_unsigned_t value) { return Put(Json(value)); }
  bool number_float(Json::number_float_t value, const std::string&) { return Put(Json(value)); }
  bool string(std::string& value) { return Put(Json(std::move(value))); }
  bool binary(Json::binary_t& value) { return Put(Json::binary(std::move(value))); }

  bool start_object(std::size_t) { return Open(true); }
  bool key(std::string& key) {
    Frame& frame = m_frames[m_depth - 1];
    const auto same = std::find_if(frame.members.begin(), frame.members.end(),
                                   [&](const auto& member) { return member.first == key; });
    frame.slot = static_cast<std::size_t>(same - frame.members.begin());
    if (same == frame.members.end()) frame.members.emplace_back(std::move(key), Json());
    return true;
  }
  bool end_object() {
    Frame& frame = m_frames[--m_depth];
    Json object(Json::value_t::object);
    auto& members = object.get_ref<Json::object_t&>();
    members.reserve(frame.members.size());
    for (auto& [key, value] : frame.members) members.emplace_back(std::move(key), std::move(value));
    frame.members.clear();
    return Put(std::move(object));
  }

  bool start_array(std::size_t) { return Open(false); }
  bool end_array() {
    Frame& frame = m_frames[--m_depth];
    Json array(Json::value_t::array);
    array.get_ref<Json::array_t&>() = std::move(frame.items);
    frame.items = {};
    return Put(std::move(array));
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
    m_error = error.what();
    return false;
  }

  Json& Root() { return m_root; }
  const std::string& Error() const { return m_error; }

 private:
  struct Frame {
    bool object = false;
    std::vector<std::pair<std::string, Json>> members;
    std::size_t slot = 0;  // the member whose value comes next
    std::vector<Json> items;
  };

  // Frames stay for the depth they were opened at, so their member lists keep their room.
  bool Open(bool object) {
    if (m_depth == m_frames.size()) m_frames.emplace_back();
    m_frames[m_depth++].object = object;
    return true;
  }

  bool Put(Json value) {
    if (m_depth == 0) {
      m_root = std::move(value);
      return true;
    }
    Frame& frame = m_frames[m_depth - 1];
    if (frame.object)
      frame.members[frame.slot].second = std::move(value);
    else
      frame.items.push_back(std::move(value));
    return true;
  }

  std::vector<Frame> m_frames;
  std::size_t m_depth = 0;
  Json m_root;
  std::string m_error;
};

}  // namespace

std::string DumpJson(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
  TreeBuilder builder;
  if (!Json::sax_parse(text, &builder)) {
    if (error) *error = builder.Error();
    return std::nullopt;
  }
  return std::move(builder.Root());
}

}  // namespace engine::serialization
