#pragma once
// The byte form of a saved value tree: MessagePack with every number as float64.
#include <optional>
#include <string>
#include <string_view>

#include "platform/StoreValue.h"

namespace platform {

class StoreValueCodec {
 public:
  // Lists may nest this deep; deeper trees are refused on both sides so that a damaged row
  // can never exhaust the stack.
  static constexpr int MAX_DEPTH = 1000;

  // nullopt when the tree nests deeper than MAX_DEPTH.
  static std::optional<std::string> encode(const StoreValue& value);
  // Exactly one value of the kinds this codec writes, nothing else and no trailing bytes;
  // anything else gives nullopt.
  static std::optional<StoreValue> decode(std::string_view bytes);
};

}  // namespace platform
