#pragma once
// One value of a saved record: none, a number (double, NaN kept), a boolean, a text or a list.
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

class StoreValue;
using StoreList = std::vector<StoreValue>;

class StoreValue {
 public:
  using Variant = std::variant<std::monostate, double, bool, std::string, StoreList>;

  StoreValue() = default;
  StoreValue(std::nullptr_t) {}
  StoreValue(double d) : v_(d) {}
  StoreValue(int i) : v_(static_cast<double>(i)) {}
  StoreValue(bool b) : v_(b) {}
  StoreValue(const char* s) : v_(std::string(s)) {}
  StoreValue(std::string s) : v_(std::move(s)) {}
  StoreValue(StoreList l) : v_(std::move(l)) {}

  bool isNone() const { return std::holds_alternative<std::monostate>(v_); }
  bool isNumber() const { return std::holds_alternative<double>(v_); }
  bool isBoolean() const { return std::holds_alternative<bool>(v_); }
  bool isString() const { return std::holds_alternative<std::string>(v_); }
  bool isList() const { return std::holds_alternative<StoreList>(v_); }

  // The value when it is of that kind, else nullptr.
  const double* number() const { return std::get_if<double>(&v_); }
  const bool* boolean() const { return std::get_if<bool>(&v_); }
  const std::string* string() const { return std::get_if<std::string>(&v_); }
  const StoreList* list() const { return std::get_if<StoreList>(&v_); }
  StoreList* list() { return std::get_if<StoreList>(&v_); }

  const Variant& variant() const { return v_; }

  // Structural equality; numbers compare by their 64 bits, so NaN equals the same NaN.
  bool sameAs(const StoreValue& o) const;

 private:
  Variant v_;
};

}  // namespace platform
