/*
 * Splits marked-up text into a flat list of items in one pass from left to right. Plain characters
 * gather in a pending buffer, and a style change, sprite or line break flushes it first, so a run
 * carries the style that held while it was read. Stripping runs the same parse and joins the
 * result, so both agree on what is a tag.
 */
#include "engine/ui/rich_text.hpp"

#include <cctype>

#include "engine/ui/html_color.hpp"

namespace engine::ui {

namespace {

std::string_view Unquote(std::string_view v) {
  // Quotes come off only as a matching pair; a lone or mixed quote stays and makes the value fail
  // to parse later.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
  return v;
}

std::optional<int> WholeNumber(std::string_view v) {
  v = Unquote(v);
  // Six digits at most keep the sum far inside an int; a sign or a space is refused below.
  if (v.empty() || v.size() > 6) return std::nullopt;
  int n = 0;
  for (const char c : v) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

class Parser {
 public:
  std::vector<RichTextItem> Run(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
      const char c = text[i];
      if (c == '\n') {
        Flush();
        m_items.push_back({RichTextItem::Kind::LineBreak});
        ++i;
        continue;
      }
      if (c == '<') {
        const std::size_t close = text.find('>', i + 1);
        // When the tag is refused only the '<' becomes text and reading goes on right behind it.
        // In "<<b>" the first try sees "<b" and fails, the second sees "b" and turns bold on.
        if (close != std::string_view::npos && Tag(text.substr(i + 1, close - i - 1))) {
          i = close + 1;
          continue;
        }
      }
      m_pending += c;
      ++i;
    }
    Flush();
    // The items are moved out, so a parser serves one run.
    return std::move(m_items);
  }

 private:
  bool Tag(std::string_view tag) {
    if (tag == "b") return Style([&] { ++m_bold; });
    // A closing tag with nothing open is refused and so shows up as text; the same holds for
    // colours.
    if (tag == "/b") return m_bold > 0 && Style([&] { --m_bold; });
    if (tag == "/color") return !m_colors.empty() && Style([&] { m_colors.pop_back(); });
    if (tag.starts_with("color=")) {
      const auto color = ParseHtmlColor(Unquote(tag.substr(6)));
      return color && Style([&] { m_colors.push_back(*color); });
    }
    if (tag.starts_with("sprite=")) {
      const auto index = WholeNumber(tag.substr(7));
      if (!index) return false;
      Flush();
      RichTextItem item{RichTextItem::Kind::Sprite};
      item.sprite = *index;
      m_items.push_back(std::move(item));
      return true;
    }
    return false;
  }

  template <class F>
  bool Style(F change) {
    // Must come before the change, or the characters already read would take the new style.
    Flush();
    change();
    return true;
  }

  void Flush() {
    if (m_pending.empty()) return;
    RichTextItem item{RichTextItem::Kind::Text, std::move(m_pending)};
    if (!m_colors.empty()) item.color = m_colors.back();
    item.bold = m_bold > 0;
    m_items.push_back(std::move(item));
    // A moved-from string has an unspecified value, so it is emptied explicitly before the next
    // run.
    m_pending.clear();
  }

  std::vector<RichTextItem> m_items;
  std::string m_pending;
  std::vector<Color> m_colors;
  int m_bold = 0;
};

}  // namespace

std::vector<RichTextItem> ParseRichText(std::string_view text) { return Parser().Run(text); }

std::string StripRichText(std::string_view text) {
  std::string out;
  for (const RichTextItem& item : ParseRichText(text)) {
    if (item.kind == RichTextItem::Kind::Text) out += item.text;
    if (item.kind == RichTextItem::Kind::LineBreak) out += '\n';
  }
  return out;
}

}  // namespace engine::ui
