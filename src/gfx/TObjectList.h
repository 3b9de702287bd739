// A list of shared objects, walked from first to last, whose members may take
// themselves (or others) out, and new members may join, while it is walked.
// Particles, generators, slide lines, game objects, explosions and buttons
// all live in one of these.
#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <utility>
#include <vector>

template <class T>
class TObjectList {
 public:
  using Ptr = std::shared_ptr<T>;

  TObjectList() = default;
  TObjectList(const TObjectList&) = delete;
  TObjectList& operator=(const TObjectList&) = delete;
  virtual ~TObjectList() = default;

  void AddLast(Ptr item) {
    if (item) entries_.push_back(Entry{std::move(item)});
  }
  void AddFirst(Ptr item) {
    if (item) entries_.push_front(Entry{std::move(item)});
  }

  // Takes the first entry holding `item` out; false when it is not there.
  // During a walk the entry is only marked, and dropped when the walk ends.
  bool Remove(const T* item) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->item.get() != item) continue;
      if (walking_ > 0) {
        it->item.reset();
        purge_ = true;
      } else {
        Ptr keep = std::move(it->item);  // released after the erase
        entries_.erase(it);
      }
      return true;
    }
    return false;
  }

  // Drops every member (without telling them).
  virtual void Clear() {
    if (walking_ > 0) {
      for (auto& e : entries_) e.item.reset();
      purge_ = true;
    } else {
      std::list<Entry> gone;
      gone.swap(entries_);
    }
  }

  bool Contains(const T* item) const {
    for (const auto& e : entries_)
      if (e.item.get() == item && item != nullptr) return true;
    return false;
  }
  int Count() const {
    int n = 0;
    for (const auto& e : entries_)
      if (e.item) ++n;
    return n;
  }
  bool IsEmpty() const { return Count() == 0; }
  Ptr First() const {
    for (const auto& e : entries_)
      if (e.item) return e.item;
    return nullptr;
  }
  Ptr Last() const {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
      if (it->item) return it->item;
    return nullptr;
  }
  // The member at a 0-based position, or null.
  Ptr At(int index) const {
    for (const auto& e : entries_) {
      if (!e.item) continue;
      if (index-- == 0) return e.item;
    }
    return nullptr;
  }
  // A copy of the members, first to last.
  std::vector<Ptr> Items() const {
    std::vector<Ptr> out;
    for (const auto& e : entries_)
      if (e.item) out.push_back(e.item);
    return out;
  }

  // Calls f(T&) for every member, first to last. A member taken out during
  // the walk is passed over; members appended meanwhile are visited.
  template <class F>
  void ForEach(F&& f) {
    Walk walk(*this);
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (!it->item) continue;
      Ptr keep = it->item;  // alive for the call, even when it leaves
      f(*keep);
    }
  }

 private:
  struct Entry {
    Ptr item;
  };
  struct Walk {
    explicit Walk(TObjectList& l) : list(l) { ++list.walking_; }
    ~Walk() {
      if (--list.walking_ == 0 && list.purge_) {
        list.purge_ = false;
        list.entries_.remove_if([](const Entry& e) { return !e.item; });
      }
    }
    TObjectList& list;
  };

  std::list<Entry> entries_;
  int walking_ = 0;
  bool purge_ = false;
};
