#include "engine/serialization/json_codec.hpp"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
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


// Reads JSON text into the builder's events by the grammar the library's reader follows,
// taking plain runs of a string and of white space whole where the library's reader takes
// one byte at a time (and keeps a copy of each for its messages). It answers false at the
// first thing it does not take (anything that is not JSON, a number too large for a double);
// the library then reads the text again and gives its own reason. Numbers are converted as
// the library converts them: integers through `strtoull` or `strtoll`, falling back to
// `strtod` when they do not fit, with the locale's decimal point.
class FastReader {
 public:
  FastReader(std::string_view text, TreeBuilder& out)
      : m_p(text.data()), m_end(text.data() + text.size()), m_out(out) {
    const std::lconv* locale = std::localeconv();
    m_point = locale->decimal_point == nullptr ? '.' : *locale->decimal_point;
  }

  bool Read() {
    // A byte order mark at the start is passed over, as the library does.
    if (m_end - m_p >= 3 && static_cast<unsigned char>(m_p[0]) == 0xEF && static_cast<unsigned char>(m_p[1]) == 0xBB &&
        static_cast<unsigned char>(m_p[2]) == 0xBF)
      m_p += 3;
    std::vector<bool> open;  // for each container being read: an object (true) or an array
    for (;;) {
      SkipSpace();
      if (m_p == m_end) return false;
      if (*m_p == '{') {
        ++m_p;
        m_out.start_object(kUnknownSize);
        SkipSpace();
        if (m_p != m_end && *m_p == '}') {
          ++m_p;
          m_out.end_object();
        } else {
          if (!ReadKey()) return false;
          open.push_back(true);
          continue;
        }
      } else if (*m_p == '[') {
        ++m_p;
        m_out.start_array(kUnknownSize);
        SkipSpace();
        if (m_p != m_end && *m_p == ']') {
          ++m_p;
          m_out.end_array();
        } else {
          open.push_back(false);
          continue;
        }
      } else if (!ReadScalar()) {
        return false;
      }
      // A value was read: close the containers that end after it, then read the next one.
      for (;;) {
        SkipSpace();
        if (open.empty()) return m_p == m_end;
        if (m_p == m_end) return false;
        const char next = *m_p++;
        if (next == ',') {
          if (open.back() && !ReadKey()) return false;
          break;
        }
        if (next != (open.back() ? '}' : ']')) return false;
        if (open.back())
          m_out.end_object();
        else
          m_out.end_array();
        open.pop_back();
      }
    }
  }

 private:
  static constexpr std::size_t kUnknownSize = static_cast<std::size_t>(-1);

  void SkipSpace() {
    while (m_p != m_end && (*m_p == ' ' || *m_p == '\n' || *m_p == '\r' || *m_p == '\t')) ++m_p;
  }

  bool ReadKey() {
    SkipSpace();
    if (m_p == m_end || *m_p != '"' || !ReadString()) return false;
    m_out.key(m_text);
    SkipSpace();
    if (m_p == m_end || *m_p != ':') return false;
    ++m_p;
    return true;
  }

  bool ReadScalar() {
    switch (*m_p) {
      case '"':
        return ReadString() && m_out.string(m_text);
      case 't':
        return ReadWord("true") && m_out.boolean(true);
      case 'f':
        return ReadWord("false") && m_out.boolean(false);
      case 'n':
        return ReadWord("null") && m_out.null();
      default:
        return ReadNumber();
    }
  }

  bool ReadWord(std::string_view word) {
    if (static_cast<std::size_t>(m_end - m_p) < word.size() || std::string_view(m_p, word.size()) != word) return false;
    m_p += word.size();
    return true;
  }

  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  void SkipDigits() {
    while (m_p != m_end && IsDigit(*m_p)) ++m_p;
  }

  bool ReadNumber() {
    const char* start = m_p;
    const bool negative = *m_p == '-';
    if (negative) ++m_p;
    if (m_p == m_end || !IsDigit(*m_p)) return false;
    if (*m_p++ != '0') SkipDigits();
    bool integer = true;
    if (m_p != m_end && *m_p == '.') {
      integer = false;
      ++m_p;
      if (m_p == m_end || !IsDigit(*m_p)) return false;
      SkipDigits();
    }
    if (m_p != m_end && (*m_p == 'e' || *m_p == 'E')) {
      integer = false;
      ++m_p;
      if (m_p != m_end && (*m_p == '+' || *m_p == '-')) ++m_p;
      if (m_p == m_end || !IsDigit(*m_p)) return false;
      SkipDigits();
    }
    m_number.assign(start, m_p);
    char* end = nullptr;
    errno = 0;
    if (integer && !negative) {
      const auto value = std::strtoull(m_number.c_str(), &end, 10);
      if (errno == 0) return m_out.number_unsigned(value);
    } else if (integer) {
      const auto value = std::strtoll(m_number.c_str(), &end, 10);
      if (errno == 0) return m_out.number_integer(value);
    } else {
      std::replace(m_number.begin(), m_number.end(), '.', m_point);
    }
    const double value = std::strtod(m_number.c_str(), &end);
    return std::isfinite(value) && m_out.number_float(value, m_number);
  }

  bool ReadHex(unsigned& value) {
    if (m_end - m_p < 4) return false;
    value = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = *m_p++;
      const unsigned digit = IsDigit(c)              ? static_cast<unsigned>(c - '0')
                             : (c >= 'a' && c <= 'f') ? static_cast<unsigned>(c - 'a' + 10)
                             : (c >= 'A' && c <= 'F') ? static_cast<unsigned>(c - 'A' + 10)
                                                      : 16u;
      if (digit == 16u) return false;
      value = value * 16 + digit;
    }
    return true;
  }

  void AppendUtf8(unsigned point) {
    if (point < 0x80) {
      m_text += static_cast<char>(point);
    } else if (point <= 0x7FF) {
      m_text += static_cast<char>(0xC0u | (point >> 6u));
      m_text += static_cast<char>(0x80u | (point & 0x3Fu));
    } else if (point <= 0xFFFF) {
      m_text += static_cast<char>(0xE0u | (point >> 12u));
      m_text += static_cast<char>(0x80u | ((point >> 6u) & 0x3Fu));
      m_text += static_cast<char>(0x80u | (point & 0x3Fu));
    } else {
      m_text += static_cast<char>(0xF0u | (point >> 18u));
      m_text += static_cast<char>(0x80u | ((point >> 12u) & 0x3Fu));
      m_text += static_cast<char>(0x80u | ((point >> 6u) & 0x3Fu));
      m_text += static_cast<char>(0x80u | (point & 0x3Fu));
    }
  }

  bool ReadEscape() {
    if (m_p == m_end) return false;
    switch (*m_p++) {
      case '"': m_text += '"'; return true;
      case '\\': m_text += '\\'; return true;
      case '/': m_text += '/'; return true;
      case 'b': m_text += '\b'; return true;
      case 'f': m_text += '\f'; return true;
      case 'n': m_text += '\n'; return true;
      case 'r': m_text += '\r'; return true;
      case 't': m_text += '\t'; return true;
      case 'u': break;
      default: return false;
    }
    unsigned point = 0;
    if (!ReadHex(point)) return false;
    if (point >= 0xD800 && point <= 0xDBFF) {
      unsigned low = 0;
      if (m_end - m_p < 2 || m_p[0] != '\\' || m_p[1] != 'u') return false;
      m_p += 2;
      if (!ReadHex(low) || low < 0xDC00 || low > 0xDFFF) return false;
      point = 0x10000 + ((point - 0xD800) << 10u) + (low - 0xDC00);
    } else if (point >= 0xDC00 && point <= 0xDFFF) {
      return false;
    }
    AppendUtf8(point);
    return true;
  }

  // One UTF-8 sequence, taken only when well formed (the library's table of byte ranges).
  bool ReadMultiByte() {
    const auto lead = static_cast<unsigned char>(*m_p);
    std::ptrdiff_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead == 0xE0) {
      length = 3;
      low = 0xA0;
    } else if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF) {
      length = 3;
    } else if (lead == 0xED) {
      length = 3;
      high = 0x9F;
    } else if (lead == 0xF0) {
      length = 4;
      low = 0x90;
    } else if (lead >= 0xF1 && lead <= 0xF3) {
      length = 4;
    } else if (lead == 0xF4) {
      length = 4;
      high = 0x8F;
    } else {
      return false;
    }
    if (m_end - m_p < length) return false;
    for (std::ptrdiff_t i = 1; i < length; ++i) {
      const auto byte = static_cast<unsigned char>(m_p[i]);
      if (byte < (i == 1 ? low : 0x80) || byte > (i == 1 ? high : 0xBF)) return false;
    }
    m_text.append(m_p, m_p + length);
    m_p += length;
    return true;
  }

  // The string at `m_p` (its opening quote) into `m_text`.
  bool ReadString() {
    m_text.clear();
    ++m_p;
    for (;;) {
      const char* run = m_p;
      while (m_p != m_end) {
        const auto byte = static_cast<unsigned char>(*m_p);
        if (byte == '"' || byte == '\\' || byte < 0x20 || byte >= 0x80) break;
        ++m_p;
      }
      m_text.append(run, m_p);
      if (m_p == m_end) return false;
      const auto byte = static_cast<unsigned char>(*m_p);
      if (byte == '"') {
        ++m_p;
        return true;
      }
      if (byte < 0x20) return false;
      if (byte == '\\') {
        ++m_p;
        if (!ReadEscape()) return false;
      } else if (!ReadMultiByte()) {
        return false;
      }
    }
  }

  const char* m_p;
  const char* m_end;
  TreeBuilder& m_out;
  char m_point = '.';
  std::string m_text;    // the string or key being read (the builder takes it)
  std::string m_number;  // the number being read, as the library hands it to its conversions
};

}  // namespace

std::string DumpJson(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
  {
    TreeBuilder builder;
    if (FastReader(text, builder).Read()) return std::move(builder.Root());
  }
  // Not plain JSON as the fast reader takes it: the library's reader says why (or reads
  // what the fast reader left to it).
  TreeBuilder builder;
  if (!Json::sax_parse(text, &builder)) {
    if (error) *error = builder.Error();
    return std::nullopt;
  }
  return std::move(builder.Root());
}

}  // namespace engine::serialization
