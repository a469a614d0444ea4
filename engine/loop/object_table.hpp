#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/object/object.hpp"

namespace engine {

/// The objects of a world by id. Ids are handed out in rising order and never again, so the
/// world's objects fill pages of consecutive ids from the first id it took, and a lookup (asked
/// many times a frame, through every handle) indexes instead of hashing. A page goes once
/// nothing on it is left, so a long game that makes and drops objects keeps only the pages of
/// those alive. An id from before the first (an object made before its world) is kept aside.
class ObjectTable {
 public:
  void Insert(InstanceId id, Object* object) {
    if (!m_started) {
      m_started = true;
      m_first = id;
    }
    if (id < m_first) {
      m_older[id] = object;
      return;
    }
    const std::size_t offset = id - m_first;
    const std::size_t page = offset >> kPageBits;
    if (page >= m_pages.size()) m_pages.resize(page + 1);
    std::unique_ptr<Page>& p = m_pages[page];
    if (!p) p = std::make_unique<Page>();
    Object*& slot = p->slots[offset & kSlotMask];
    if (!slot) ++p->live;
    slot = object;
  }

  void Erase(InstanceId id) {
    if (id < m_first) {
      m_older.erase(id);
      return;
    }
    const std::size_t offset = id - m_first;
    const std::size_t page = offset >> kPageBits;
    if (page >= m_pages.size() || !m_pages[page]) return;
    Page& p = *m_pages[page];
    Object*& slot = p.slots[offset & kSlotMask];
    if (!slot) return;
    slot = nullptr;
    if (--p.live == 0) m_pages[page].reset();
  }

  Object* Find(InstanceId id) const {
    if (id < m_first) {
      const auto it = m_older.find(id);
      return it == m_older.end() ? nullptr : it->second;
    }
    const std::size_t offset = id - m_first;
    const std::size_t page = offset >> kPageBits;
    if (page >= m_pages.size() || !m_pages[page]) return nullptr;
    return m_pages[page]->slots[offset & kSlotMask];
  }

 private:
  static constexpr std::size_t kPageBits = 10;
  static constexpr std::size_t kSlotMask = (std::size_t{1} << kPageBits) - 1;
  struct Page {
    std::array<Object*, std::size_t{1} << kPageBits> slots{};
    std::size_t live = 0;
  };

  bool m_started = false;
  InstanceId m_first = 0;
  std::vector<std::unique_ptr<Page>> m_pages;
  std::unordered_map<InstanceId, Object*> m_older;
};

}  // namespace engine
