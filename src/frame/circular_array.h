// A list that is turned rather than indexed, so that its first element is always the current one.
// Positions count from 1, and a lookup by id takes the match that is nearest to the front.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

namespace zelvo {

template <class T, class Id = int>
class CircularArray {
 public:
  struct Element {
    T value;
    Id id;
  };

  int size() const { return static_cast<int>(elements_.size()); }
  auto begin() const { return elements_.begin(); }
  auto end() const { return elements_.end(); }

  void insert(T value, Id id) { elements_.push_back({std::move(value), std::move(id)}); }
  /// Its id is its position.
  void insert(T value) { insert(std::move(value), size() + 1); }

  const Element& getAtIndex(int position = 1) const { return elements_.at(position - 1); }
  /// Null when no element has that id.
  const Element* getAtId(const Id& id) const {
    const auto found = std::ranges::find(elements_, id, &Element::id);
    return found == elements_.end() ? nullptr : &*found;
  }

  /// Each place sends the first element to the end, or for a negative number the last to the front.
  void move(int places) {
    if (elements_.empty()) return;
    std::ranges::rotate(elements_, elements_.begin() + (places % size() + size()) % size());
  }
  void next() { move(1); }
  void previous() { move(-1); }

  /// Turns that element to the front and answers by how many places; nothing when there is none.
  std::optional<int> gotoId(const Id& id) {
    const Element* element = getAtId(id);
    if (!element) return std::nullopt;
    const auto places = static_cast<int>(element - elements_.data());
    move(places);
    return places;
  }

 private:
  std::vector<Element> elements_;
};

}  // namespace zelvo
