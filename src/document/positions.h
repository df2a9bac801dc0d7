// Slots, rows and pictures count from 1. These helpers convert at the container.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace zelvo::positions {

template <class T>
bool exists(const std::vector<T>& items, int position) {
  return position >= 1 && position <= std::ssize(items);
}

/// A position outside the list stands for its nearer end.
template <class T>
void insert(std::vector<T>& items, long long position, T item) {
  // The offset is taken whole: the begin of an empty vector may be null, and null plus one is undefined.
  items.insert(items.begin() + (std::clamp<long long>(position, 1, std::ssize(items) + 1) - 1),
               std::move(item));
}

template <class T>
T take(std::vector<T>& items, int position) {
  T item = std::move(items.at(position - 1));
  items.erase(items.begin() + position - 1);
  return item;
}

/// Does nothing unless both positions exist.
template <class T>
void move(std::vector<T>& items, int from, int to) {
  if (exists(items, from) && exists(items, to)) insert(items, to, take(items, from));
}

}  // namespace zelvo::positions
