// The combination-table generator: every seed of every line count is generated and evaluated
// with the game's own rules, the wins are grouped into prize classes about 5 % apart, and the
// table is written as the single-threaded generator would leave it after all 25 line counts.
//
// The run is spread over all cores. It gives the same bytes as the sequential loop that starts
// from a zeroed image, examines seeds L x 5,000,000 .. (L + 1) x 5,000,000 - 1 for L + 1 lines,
// and rebuilds the class table of the current line count after every 256th seed: every class
// table that loop builds is either fully overwritten by a later one or left partly visible, and
// only the last table before each new prize value can leave anything behind.
#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "money/comb_table.h"

namespace combgen {

inline constexpr uint32_t kSeedsPerLine = 5000000;
inline constexpr int32_t kMaxPrize = 12000;      // larger wins are not collected
inline constexpr uint32_t kSeedsPerPrize = 511;  // seeds kept per prize value
inline constexpr uint32_t kRefreshEvery = 256;   // the class table is rebuilt after so many seeds
inline constexpr uint16_t kNoPrize = 0xFFFF;     // a win above kMaxPrize

// The total line win of seed's screen over lines 0..lastLine, exactly as EvaluateLines counts it.
int32_t SeedPrize(uint32_t seed, int lastLine);

// The wins of seeds firstSeed + begin .. firstSeed + end - 1 over lines 0..lastLine into
// out[begin .. end), as SeedPrize gives them but kNoPrize above kMaxPrize.
void EvaluateSeeds(uint32_t firstSeed, uint32_t begin, uint32_t end, int lastLine, uint16_t* out);

// A new class starts where a prize exceeds the last class top by more than 5 %:
// 100 / (last / (p - last)) > 5, computed exactly.
constexpr bool NewClass(uint32_t last, uint32_t p) { return 20ull * (p - last) > last; }

// Class tops of an ascending prize list, as positions in it: bound 0 is entry 0, bound 1 entry
// 1, then every entry that starts a new class. Returns the number of classes (0 when n < 2).
int ClassBounds(const uint32_t* prizes, int n, int* bounds);

// The prize list of one line count as its last refresh saw it: the prize values in ascending
// order, each with its first seeds (at most kSeedsPerPrize) in the order found.
struct PrizeSeeds {
  uint32_t prize;
  std::vector<uint32_t> seeds;
};
struct LineList {
  int line = -1;  // line count - 1
  std::vector<PrizeSeeds> prizes;
};

// The levels of one line count, overlaid on image as the sequential run's refreshes leave them:
// prizes[i] is the win of seed firstSeed + i (kNoPrize above kMaxPrize), count seeds in all.
// When list is given it receives the line count's prize list.
void BuildLineTable(int line, uint32_t firstSeed, const uint16_t* prizes, uint32_t count,
                    TCombTable& image, LineList* list = nullptr);

struct Config {
  uint32_t seedsPerLine = kSeedsPerLine;
  int lineCounts = kCombLines;
  unsigned threads = 0;  // 0: one per processor the process may run on
  bool keepLists = false;  // keep the prize list of the line count built last
};

// One generator run. Run() blocks until the table is built or Stop() is called; a stopped run
// resumes where it stood at the next Run() with the same image. Progress may be read from any
// thread while it runs.
class Generator {
 public:
  explicit Generator(Config config = {});
  ~Generator();
  Generator(const Generator&) = delete;
  Generator& operator=(const Generator&) = delete;

  bool Run(TCombTable& image);  // true once every line count is in the image
  void Stop();                  // safe from any thread: the current (or next) Run returns soon

  uint64_t SeedsDone() const;
  uint64_t SeedsTotal() const;
  int LineCountsDone() const;
  bool Done() const;
  uint32_t LineSeedsDone(int line) const;  // seeds of line count line + 1 evaluated so far
  uint32_t SeedsPerLine() const;
  int LineCounts() const;
  int CurrentLine() const;  // the line count (- 1) whose seeds were taken last; -1 before any
  // The prize list of the line count whose table was built last (with keepLists), or null.
  std::shared_ptr<const LineList> LastList() const;

 private:
  struct State;
  std::unique_ptr<State> s_;
};

// What the command line asks for: [--threads N] [--help] [FILE].
struct Options {
  std::string path = kCombFileName;
  unsigned threads = 0;  // 0: one per processor the process may run on
  bool help = false;
};
// False with a reason for an unknown option, a second file, or a thread count that is not a
// whole number from 1 to 1024.
bool ParseOptions(int argc, const char* const* argv, Options& options, std::string& error);

// Writes the image as one record to path (through a temporary file, so a failed write leaves
// any earlier table in place); false with a reason on failure.
bool WriteCombinationFile(const TCombTable& image, const std::string& path, std::string& error);

}  // namespace combgen
