#pragma once

#include <algorithm>
#include <cstdint>
#include <concepts>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialization/json_codec.hpp"
#include "engine/serialization/json_fields.hpp"
#include "engine/serialization/record.hpp"

namespace vantrel::analytics {

/// What every queued item offers: the key it is filed under, fixed when it is made.
template <class T>
concept QueuedLogItem = engine::serialization::Record<T> && requires(T& item, const T& constItem, std::int64_t key) {
  { constItem.Key() } -> std::convertible_to<std::int64_t>;
  item.SetKey(key);
};

/// The file side of a log queue, shared by every item type: which files of the folder are
/// queued and in what order, the reading of one file, and the keeping of a bad one aside.
class LogQueueFiles {
 public:
  LogQueueFiles(std::string name, std::string folderName);

  const std::string& Name() const { return m_name; }
  /// The persistent-data folder joined with the folder name.
  std::string FolderPath() const;
  /// The folder path joined with "<key>.log".
  std::string ItemPath(std::int64_t key) const;
  std::size_t Count() const { return m_keys.size(); }
  /// The queued paths, oldest first.
  std::vector<std::string> LogPaths() const;
  const std::deque<std::int64_t>& Keys() const { return m_keys; }

 protected:
  /// The key `wanted` (0 for a negative one) or, when a file of that key exists or is queued,
  /// the next free one: keys of one second would otherwise overwrite each other's file. Past
  /// the largest key it looks below the wanted one instead of running over.
  std::int64_t FreeKey(std::int64_t wanted) const;
  /// Writes the item's text through the safe write. When the disk takes nothing (full or
  /// read-only) the text is kept in memory instead, so that the item still goes up during
  /// this run (it cannot outlive it); false, logged with the queue's name, only when the item
  /// could not even be made.
  bool WriteItem(std::int64_t key, const std::string& json);
  /// The text of a queued file, or nothing when it cannot be read.
  std::optional<std::string> ReadItem(std::int64_t key) const;
  /// Takes an unreadable file out of the queue and renames it to ".bad" so that no later run
  /// stalls on it again; the warning names the file, never its contents.
  void SetAside(std::int64_t key, std::string_view reason);
  void Append(std::int64_t key) { m_keys.push_back(key); }
  /// Removes the key from the queue and deletes its file.
  void Forget(std::int64_t key);

 private:
  std::string m_name;
  std::string m_folderName;
  std::deque<std::int64_t> m_keys;
  std::map<std::int64_t, std::string> m_unwritten;  // queued items whose file could not be written
};

/// A first-in first-out queue of items kept one file each in a folder of the persistent-data
/// folder, rebuilt from that folder at every start. Only "<digits>.log" files are queued,
/// sorted by key; a ".qtw" left by a write cut short is deleted. Main thread only.
template <QueuedLogItem Item>
class PersistentLogQueue : public LogQueueFiles {
 public:
  using LogQueueFiles::LogQueueFiles;

  /// Writes the item to its file and queues it (in memory when no file can be written). The
  /// key moves to the next free one when its file is taken. False, with nothing queued, when
  /// the item could not be made.
  bool Enqueue(Item& item);
  /// The oldest readable item; unreadable ones met on the way are set aside.
  std::optional<Item> Peek();
  /// Removes the oldest item and deletes its file.
  std::optional<Item> Dequeue();
  /// Removes the item of that key (the one just sent) and deletes its file.
  void Remove(std::int64_t key) { Forget(key); }
  /// Reads a queued file's text, or the reason it does not read (for tests and fuzzing too).
  static std::optional<Item> Parse(std::string_view text, std::string* reason = nullptr);

 private:
  std::optional<Item> ReadKey(std::int64_t key);
};

template <QueuedLogItem Item>
bool PersistentLogQueue<Item>::Enqueue(Item& item) {
  item.SetKey(FreeKey(item.Key()));
  const std::string json = engine::serialization::DumpJson(engine::serialization::ToJson(item));
  if (!WriteItem(item.Key(), json)) return false;
  Append(item.Key());
  return true;
}

template <QueuedLogItem Item>
std::optional<Item> PersistentLogQueue<Item>::Parse(std::string_view text, std::string* reason) {
  // The parser's own message quotes the text, which may carry the udid: say only "not JSON".
  const auto json = engine::serialization::ParseJson(text);
  if (!json) {
    if (reason) *reason = "not JSON";
    return std::nullopt;
  }
  if (!json->is_object()) {
    if (reason) *reason = "not a JSON object";
    return std::nullopt;
  }
  Item item;
  const std::vector<std::string> errors = engine::serialization::OverwriteFromJson(*json, item, "$");
  if (!errors.empty()) {
    if (reason) *reason = errors.front();
    return std::nullopt;
  }
  return item;
}

template <QueuedLogItem Item>
std::optional<Item> PersistentLogQueue<Item>::ReadKey(std::int64_t key) {
  const std::optional<std::string> text = ReadItem(key);
  if (!text) {
    SetAside(key, "cannot be read");
    return std::nullopt;
  }
  std::string reason;
  std::optional<Item> item = Parse(*text, &reason);
  if (!item) {
    SetAside(key, reason);
    return std::nullopt;
  }
  // The file name is the key the queue knows; a differing member inside does not move it.
  item->SetKey(key);
  return item;
}

template <QueuedLogItem Item>
std::optional<Item> PersistentLogQueue<Item>::Peek() {
  while (!Keys().empty()) {
    if (std::optional<Item> item = ReadKey(Keys().front())) return item;
  }
  return std::nullopt;
}

template <QueuedLogItem Item>
std::optional<Item> PersistentLogQueue<Item>::Dequeue() {
  std::optional<Item> item = Peek();
  if (item) Forget(item->Key());
  return item;
}

}  // namespace vantrel::analytics
