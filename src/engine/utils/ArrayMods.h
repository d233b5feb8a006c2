#pragma once
// In-place list helpers. Positions out of range change nothing (or throw, where a value must be
// given back), so a slip in a caller never writes outside a list.
#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <vector>

#include "engine/utils/MathExtended.h"

namespace engine::utils {

class ArrayMods {
 public:
  // Removes positions from..to inclusive; a range reaching past the end is cut at the end.
  template <class T>
  static void deleteElements(std::vector<T>& list, int from, int to) {
    const int n = static_cast<int>(list.size());
    from = std::max(from, 0);
    to = std::min(to, n - 1);
    if (from > to) return;
    list.erase(list.begin() + from, list.begin() + to + 1);
  }

  // Removes the first element equal to value.
  template <class T, class V>
  static void deleteElement(std::vector<T>& list, const V& value) {
    const auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) list.erase(it);
  }

  // Removes every element equal to one of values; the others keep their order.
  template <class T>
  static void deleteElements2(std::vector<T>& list, const std::vector<T>& values) {
    std::erase_if(list, [&](const T& e) {
      return std::find(values.begin(), values.end(), e) != values.end();
    });
  }

  // Inserts at index (0..length), moving that element and the later ones back.
  template <class T>
  static void addElementAt(std::vector<T>& list, int index, T value) {
    if (index < 0 || index > static_cast<int>(list.size())) return;
    list.insert(list.begin() + index, std::move(value));
  }

  // Swaps the elements at i and j.
  template <class T>
  static void replaceElements(std::vector<T>& list, int i, int j) {
    const int n = static_cast<int>(list.size());
    if (i < 0 || j < 0 || i >= n || j >= n) return;
    std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
  }

  // A shallow copy.
  template <class T>
  static std::vector<T> getCloneArray(const std::vector<T>& list) {
    return list;
  }

  // Position of the first element equal to value, -1 when none.
  template <class T, class V>
  static int getIndex(const std::vector<T>& list, const V& value) {
    const auto it = std::find(list.begin(), list.end(), value);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
  }

  // The element at a random position from..to; throws std::out_of_range outside the list.
  template <class T>
  static const T& getRandomElement(const std::vector<T>& list, int from, int to) {
    const int i = MathExtended::getRandomIndex(from, to);
    if (i < 0) throw std::out_of_range("ArrayMods.getRandomElement: position outside the list");
    return list.at(static_cast<std::size_t>(i));
  }
};

}  // namespace engine::utils
