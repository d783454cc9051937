/*
 * Keeps a table of the program's globals so that they can be read, written and reset by name as
 * text. Add stores a global's address, kind and element count together with a copy of its value at
 * that moment, and ResetAll writes those copies back. Get and Set split an optional index off the
 * name, find the entry and convert by its kind; integer values must also lie within a range given
 * through Limit. Named commands live in a separate map beside the variables.
 */
#include "kernel/registry.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <type_traits>

namespace reg {
namespace {

// The tables are function-local statics, built on first use, so a registration made during another
// file's static initialisation finds them ready.
std::vector<Var>& Vars() {
  static std::vector<Var> vars;
  return vars;
}
struct Range {
  int64_t lo, hi;
};
// Keyed by the name without an index, so one range covers all elements of an array.
std::map<std::string, Range>& Limits() {
  static std::map<std::string, Range> limits;
  return limits;
}
// The start-up value of each registered global, in the order of Vars(): its bytes, or for a text
// the text itself.
struct Initial {
  std::vector<char> bytes;
  std::vector<std::string> texts;
};
// Entry i belongs to entry i of Vars(); Add must extend both, or ResetAll would restore the wrong
// values.
std::vector<Initial>& Initials() {
  static std::vector<Initial> initials;
  return initials;
}
std::map<std::string, Command>& Commands() {
  static std::map<std::string, Command> commands;
  return commands;
}

// "gName[3]" -> ("gName", 3); "gName" -> ("gName", -1); false on a malformed index.
bool SplitIndex(const std::string& text, std::string& base, int& index) {
  auto open = text.find('[');
  if (open == std::string::npos) {
    base = text;
    index = -1;
    return true;
  }
  if (text.back() != ']') return false;
  base = text.substr(0, open);
  const char* first = text.data() + open + 1;
  const char* last = text.data() + text.size() - 1;
  auto [p, ec] = std::from_chars(first, last, index);
  // This refuses "gName[]", "gName[3x]" and negative indexes, which leaves -1 free to mean that no
  // index was given.
  return ec == std::errc() && p == last && index >= 0;
}

size_t SizeOf(Kind k) {
  switch (k) {
    case Kind::Bool: return sizeof(bool);
    case Kind::U8: return 1;
    case Kind::I16: case Kind::U16: return 2;
    case Kind::I32: case Kind::U32: return 4;
    case Kind::I64: case Kind::U64: case Kind::F64: return 8;
    case Kind::Str: return sizeof(std::string);
  }
  return 1;
}

std::string Format(Kind k, const void* p) {
  char buf[64];
  switch (k) {
    case Kind::Bool: return *static_cast<const bool*>(p) ? "1" : "0";
    case Kind::U8: return std::to_string(*static_cast<const uint8_t*>(p));
    case Kind::I16: return std::to_string(*static_cast<const int16_t*>(p));
    case Kind::U16: return std::to_string(*static_cast<const uint16_t*>(p));
    case Kind::I32: return std::to_string(*static_cast<const int32_t*>(p));
    case Kind::U32: return std::to_string(*static_cast<const uint32_t*>(p));
    case Kind::I64: return std::to_string(*static_cast<const int64_t*>(p));
    case Kind::U64: return std::to_string(*static_cast<const uint64_t*>(p));
    // Seventeen significant digits let a finite double be read back to the same value.
    case Kind::F64: std::snprintf(buf, sizeof buf, "%.17g", *static_cast<const double*>(p)); return buf;
    case Kind::Str: return *static_cast<const std::string*>(p);
  }
  return "";
}

// Parses into a local first, so the target stays untouched when the text is malformed, too large
// for T or outside the limits.
template <typename T> bool ParseInt(const std::string& s, void* p, const char* name) {
  T v{};
  const char* first = s.data();
  const char* last = s.data() + s.size();
  int base = 10;
  // from_chars does not accept the 0x prefix, so it is skipped here: "0x1F" is read as 1F in base
  // 16, giving 31. A bare "0x" stays decimal and fails at the x.
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    first += 2;
    base = 16;
  }
  auto [q, ec] = std::from_chars(first, last, v, base);
  if (ec != std::errc() || q != last) return false;
  int64_t lo, hi;
  if (LimitOf(name, lo, hi)) {
    // Compared without conversion: a large unsigned value never wraps into the range.
    if constexpr (std::is_signed_v<T>) {
      if (int64_t(v) < lo || int64_t(v) > hi) return false;
    } else {
      // A negative hi excludes every unsigned value, and a lo of zero or less excludes none.
      // Converted to int64_t instead, 18446744073709551615 would become -1 and pass a range of -5
      // to 10.
      if (hi < 0 || uint64_t(v) > uint64_t(hi) || (lo > 0 && uint64_t(v) < uint64_t(lo)))
        return false;
    }
  }
  std::memcpy(p, &v, sizeof v);
  return true;
}

}  // namespace

// The value held at this call becomes the one ResetAll restores, so the global must already have
// its start-up value. ptr must point to count adjacent elements that outlive the registry's use of
// them.
void Add(const char* name, Kind kind, void* ptr, int count) {
  Vars().push_back({name, kind, ptr, count});
  Initial initial;
  if (kind == Kind::Str) {
    for (int i = 0; i < count; ++i) initial.texts.push_back(static_cast<const std::string*>(ptr)[i]);
  } else {
    const char* p = static_cast<const char*>(ptr);
    initial.bytes.assign(p, p + SizeOf(kind) * size_t(count));
  }
  Initials().push_back(std::move(initial));
}

void ResetAll() {
  const std::vector<Var>& vars = Vars();
  for (size_t i = 0; i < vars.size(); ++i) {
    const Var& v = vars[i];
    const Initial& initial = Initials()[i];
    if (v.kind == Kind::Str) {
      // Texts are assigned one by one because a std::string owns its storage and cannot be
      // restored by copying bytes.
      for (int k = 0; k < v.count; ++k) static_cast<std::string*>(v.ptr)[k] = initial.texts[size_t(k)];
    } else {
      std::memcpy(v.ptr, initial.bytes.data(), initial.bytes.size());
    }
  }
}

// The first entry wins when a name was registered twice. The pointer leads into the vector, so a
// later Add may invalidate it.
const Var* Find(const std::string& name) {
  for (const Var& v : Vars())
    if (name == v.name) return &v;
  return nullptr;
}

const std::vector<Var>& All() { return Vars(); }

// A bare array name yields all elements separated by spaces, while "gName[0]" yields just the
// first. On failure value is left as it was.
bool Get(const std::string& name, std::string& value) {
  std::string base;
  int index;
  if (!SplitIndex(name, base, index)) return false;
  const Var* v = Find(base);
  if (!v) return false;
  if (index < 0) {
    if (v->count == 1) {
      value = Format(v->kind, v->ptr);
      return true;
    }
    value.clear();
    for (int i = 0; i < v->count; ++i) {
      if (i) value += ' ';
      value += Format(v->kind, static_cast<char*>(v->ptr) + i * SizeOf(v->kind));
    }
    return true;
  }
  if (index >= v->count) return false;
  value = Format(v->kind, static_cast<char*>(v->ptr) + index * SizeOf(v->kind));
  return true;
}

bool Set(const std::string& name, const std::string& value) {
  std::string base;
  int index;
  if (!SplitIndex(name, base, index)) return false;
  const Var* v = Find(base);
  if (!v) return false;
  // A bare name writes element 0 alone, even for an array, unlike Get, which reads them all.
  if (index < 0) index = 0;
  if (index >= v->count) return false;
  void* p = static_cast<char*>(v->ptr) + index * SizeOf(v->kind);
  switch (v->kind) {
    case Kind::Bool: {
      uint8_t b;
      // Parsed into a separate byte so that 2 to 255 can be refused before the bool is written.
      if (!ParseInt<uint8_t>(value, &b, v->name) || b > 1) return false;
      *static_cast<bool*>(p) = b != 0;
      return true;
    }
    case Kind::U8: return ParseInt<uint8_t>(value, p, v->name);
    case Kind::I16: return ParseInt<int16_t>(value, p, v->name);
    case Kind::U16: return ParseInt<uint16_t>(value, p, v->name);
    case Kind::I32: return ParseInt<int32_t>(value, p, v->name);
    case Kind::U32: return ParseInt<uint32_t>(value, p, v->name);
    case Kind::I64: return ParseInt<int64_t>(value, p, v->name);
    case Kind::U64: return ParseInt<uint64_t>(value, p, v->name);
    case Kind::F64: {
      char* end = nullptr;
      double d = std::strtod(value.c_str(), &end);
      // Trailing text as in "1.5x" leaves end on the x and is refused. Empty text needs its own
      // test, since end then points at the terminator just as after a complete number.
      if (value.empty() || *end) return false;
      *static_cast<double*>(p) = d;
      return true;
    }
    case Kind::Str: *static_cast<std::string*>(p) = value; return true;
  }
  return false;
}

// A second call for the same name replaces the range. The current value is not checked, only later
// integer or Bool writes through Set.
void Limit(const char* name, int64_t lo, int64_t hi) { Limits()[name] = {lo, hi}; }

bool LimitOf(const std::string& name, int64_t& lo, int64_t& hi) {
  auto it = Limits().find(name);
  if (it == Limits().end()) return false;
  lo = it->second.lo;
  hi = it->second.hi;
  return true;
}

// Adding a name again replaces its handler.
void AddCommand(const char* name, Command handler) { Commands()[name] = std::move(handler); }

// The pointer stays valid when other commands are added, because map entries do not move.
const Command* FindCommand(const std::string& name) {
  auto it = Commands().find(name);
  return it == Commands().end() ? nullptr : &it->second;
}

// The names come out in sorted order, the order of the map's keys.
std::vector<std::string> CommandNames() {
  std::vector<std::string> names;
  for (const auto& [name, handler] : Commands()) names.push_back(name);
  return names;
}

}  // namespace reg
