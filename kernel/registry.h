// Named access to the machine's globals for the scenario runner and tests: every global is
// registered under its own name by the unit that owns it, with one line beside its definition:
//   REGISTER_VAR(gState);
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace reg {

enum class Kind { Bool, U8, I16, U16, I32, U32, I64, U64, F64, Str };

struct Var {
  const char* name;
  Kind kind;
  void* ptr;
  int count;  // elements, for arrays
};

void Add(const char* name, Kind kind, void* ptr, int count = 1);
const Var* Find(const std::string& name);
const std::vector<Var>& All();
// Puts every registered global back to the value it held when it was registered (its start-up
// value), so a run can begin again from a machine just switched on.
void ResetAll();

// "NAME" or "NAME[i]": value as text; false when unknown.
bool Get(const std::string& name, std::string& value);
bool Set(const std::string& name, const std::string& value);

// Set refuses a value of name (every element of an array) outside lo..hi: the units whose
// globals index a table or divide give their ranges here.
void Limit(const char* name, int64_t lo, int64_t hi);
// The range given to name; false when it has none.
bool LimitOf(const std::string& name, int64_t& lo, int64_t& hi);

// Scenario-runner commands added by units: the handler gets the words after the command name
// and returns the text to print (empty for nothing); false from ok means "print as an error".
using Command = std::function<std::string(const std::vector<std::string>& args, bool& ok)>;
void AddCommand(const char* name, Command handler);
const Command* FindCommand(const std::string& name);
std::vector<std::string> CommandNames();  // in name order

template <typename T> constexpr Kind KindOf();
template <> constexpr Kind KindOf<bool>() { return Kind::Bool; }
template <> constexpr Kind KindOf<uint8_t>() { return Kind::U8; }
template <> constexpr Kind KindOf<int16_t>() { return Kind::I16; }
template <> constexpr Kind KindOf<uint16_t>() { return Kind::U16; }
template <> constexpr Kind KindOf<int32_t>() { return Kind::I32; }
template <> constexpr Kind KindOf<uint32_t>() { return Kind::U32; }
template <> constexpr Kind KindOf<int64_t>() { return Kind::I64; }
template <> constexpr Kind KindOf<uint64_t>() { return Kind::U64; }
template <> constexpr Kind KindOf<double>() { return Kind::F64; }
template <> constexpr Kind KindOf<std::string>() { return Kind::Str; }

template <typename T> struct Registrar {
  Registrar(const char* name, T* p) { Add(name, KindOf<T>(), p, 1); }
  template <size_t N> Registrar(const char* name, T (*a)[N]) { Add(name, KindOf<T>(), a, int(N)); }
};

}  // namespace reg

#define REG_CAT2(a, b) a##b
#define REG_CAT(a, b) REG_CAT2(a, b)
// Registers a scalar global or a one-dimensional array under its own name.
#define REGISTER_VAR(v) \
  static ::reg::Registrar<std::remove_all_extents_t<decltype(v)>> REG_CAT(reg_, __LINE__)(#v, &v)
