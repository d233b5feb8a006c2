#include "platform/StoreValueCodec.h"

#include <bit>
#include <cstdint>
#include <msgpack.hpp>

namespace platform {

namespace {

using Packer = msgpack::packer<msgpack::sbuffer>;

// The packer's own pack_double turns whole numbers into integers and loses -0.0; a save
// always holds the float64 with all 64 bits.
void packFloat64(msgpack::sbuffer& buf, double d) {
  const auto bits = std::bit_cast<std::uint64_t>(d);
  char out[9];
  out[0] = static_cast<char>(0xcb);
  for (int i = 0; i < 8; ++i) out[1 + i] = static_cast<char>((bits >> (56 - 8 * i)) & 0xff);
  buf.write(out, sizeof out);
}

bool pack(msgpack::sbuffer& buf, Packer& p, const StoreValue& v, int depth) {
  if (depth > StoreValueCodec::MAX_DEPTH) return false;
  if (v.isNone()) {
    p.pack_nil();
  } else if (const double* d = v.number()) {
    packFloat64(buf, *d);
  } else if (const bool* b = v.boolean()) {
    if (*b) {
      p.pack_true();
    } else {
      p.pack_false();
    }
  } else if (const std::string* s = v.string()) {
    p.pack_str(static_cast<uint32_t>(s->size()));
    p.pack_str_body(s->data(), static_cast<uint32_t>(s->size()));
  } else if (const StoreList* l = v.list()) {
    p.pack_array(static_cast<uint32_t>(l->size()));
    for (const StoreValue& e : *l) {
      if (!pack(buf, p, e, depth + 1)) return false;
    }
  }
  return true;
}

bool unpack(const msgpack::object& o, StoreValue& out, int depth) {
  if (depth > StoreValueCodec::MAX_DEPTH) return false;
  switch (o.type) {
    case msgpack::type::NIL:
      out = StoreValue();
      return true;
    case msgpack::type::BOOLEAN:
      out = StoreValue(o.via.boolean);
      return true;
    case msgpack::type::FLOAT64:
      out = StoreValue(o.via.f64);
      return true;
    case msgpack::type::STR:
      out = StoreValue(std::string(o.via.str.ptr, o.via.str.size));
      return true;
    case msgpack::type::ARRAY: {
      StoreList list(o.via.array.size);
      for (uint32_t i = 0; i < o.via.array.size; ++i) {
        if (!unpack(o.via.array.ptr[i], list[i], depth + 1)) return false;
      }
      out = StoreValue(std::move(list));
      return true;
    }
    default:
      return false;  // integers, float32, maps, binaries, extensions: never written by us
  }
}

}  // namespace

std::optional<std::string> StoreValueCodec::encode(const StoreValue& value) {
  msgpack::sbuffer buf;
  Packer p(buf);
  if (!pack(buf, p, value, 0)) return std::nullopt;
  return std::string(buf.data(), buf.size());
}

std::optional<StoreValue> StoreValueCodec::decode(std::string_view bytes) {
  // Every element takes at least one byte, so no honest count exceeds the input's size;
  // the limits keep a damaged length from asking for a huge allocation.
  const std::size_t n = bytes.size();
  const msgpack::unpack_limit limit(n, 0, n, 0, 0, MAX_DEPTH + 1);
  try {
    std::size_t off = 0;
    msgpack::object_handle h = msgpack::unpack(bytes.data(), n, off, nullptr, nullptr, limit);
    if (off != n) return std::nullopt;
    StoreValue out;
    if (!unpack(h.get(), out, 0)) return std::nullopt;
    return out;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace platform
