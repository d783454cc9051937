#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "money/lines.h"
#include "money/screen.h"
#include "platform/platform.h"
#include "tools/combgen/combgen.h"

namespace combgen {

namespace {

constexpr uint32_t kPow9[5] = {6561, 729, 81, 9, 1};  // place of reel r in a line code
constexpr uint32_t kChunk = 1u << 17;                 // seeds evaluated per work item

// Win of one seed over lines 0..lastLine, from the whole-line pay table.
inline int32_t FastPrize(uint32_t seed, int lastLine, const uint16_t* linePay) {
  TScreen s;
  ScreenFromSeed(seed, s);
  uint32_t w[5][3];
  for (int r = 0; r < 5; ++r)
    for (int row = 0; row < 3; ++row) w[r][row] = s.cell[r][row] * kPow9[r];
  int32_t sum = 0;
  for (int l = 0; l <= lastLine; ++l) {
    const uint8_t* rows = Paylines[l];
    sum += linePay[w[0][rows[0]] + w[1][rows[1]] + w[2][rows[2]] + w[3][rows[3]] + w[4][rows[4]]];
  }
  return sum;
}

// One prize value of a line count: where its first occurrences lie.
struct PrizeEntry {
  uint32_t value;   // the win in line bets
  uint32_t first;   // position of its first seed
  uint32_t n;       // positions kept (at most kSeedsPerPrize)
  uint32_t offset;  // into the position store
};

}  // namespace

int32_t SeedPrize(uint32_t seed, int lastLine) {
  if (lastLine < 0) return 0;
  if (lastLine > kLineCount - 1) lastLine = kLineCount - 1;
  return FastPrize(seed, lastLine, LinePayTable().data());
}

int ClassBounds(const uint32_t* prizes, int n, int* bounds) {
  if (n < 2) return 0;
  bounds[0] = 0;
  bounds[1] = 1;
  int classes = 2;
  uint32_t last = prizes[1];
  for (int j = 2; j < n; ++j) {
    if (NewClass(last, prizes[j])) {
      bounds[classes++] = j;
      last = prizes[j];
    }
  }
  return classes;
}

void BuildLineTable(int line, uint32_t firstSeed, const uint16_t* prizes, uint32_t count,
                    TCombTable& image, LineList* list) {
  // Refreshes happen when the running seed count reaches a multiple of kRefreshEvery; at
  // position t a refresh sees the seeds before t.
  const uint32_t tFirst = kRefreshEvery - firstSeed % kRefreshEvery;
  if (tFirst > count) return;
  const uint32_t tLast = tFirst + (count - tFirst) / kRefreshEvery * kRefreshEvery;

  // The first kSeedsPerPrize positions of every prize value among the seeds the last refresh
  // sees, in one pass: each value gets a block of kSeedsPerPrize places when it first occurs.
  std::vector<uint32_t> kept(kMaxPrize + 1, 0), block(kMaxPrize + 1, 0);
  std::vector<uint32_t> positions;
  uint32_t blocks = 0;
  for (uint32_t i = 0; i < tLast; ++i) {
    const uint32_t p = prizes[i];
    if (p > uint32_t(kMaxPrize)) continue;
    const uint32_t k = kept[p];
    if (k >= kSeedsPerPrize) continue;
    if (k == 0) {
      block[p] = blocks++ * kSeedsPerPrize;
      positions.resize(size_t(blocks) * kSeedsPerPrize);
    }
    positions[block[p] + k] = i;
    kept[p] = k + 1;
  }
  std::vector<PrizeEntry> entries;
  for (int p = 0; p <= kMaxPrize; ++p)
    if (kept[p] != 0) entries.push_back({uint32_t(p), positions[block[p]], kept[p], block[p]});
  if (list) {
    list->line = line;
    list->prizes.clear();
    list->prizes.reserve(entries.size());
    for (const PrizeEntry& e : entries) {
      PrizeSeeds& p = list->prizes.emplace_back(PrizeSeeds{e.value, std::vector<uint32_t>(e.n)});
      for (uint32_t k = 0; k < e.n; ++k) p.seeds[k] = firstSeed + positions[e.offset + k];
    }
  }

  // Between two new prize values the classes stay the same and only gain seeds, so a refresh
  // is wholly overwritten by the next; only the last refresh before each new value, and the
  // last refresh of all, can leave anything in the table.
  std::vector<uint32_t> times{tLast};
  for (const PrizeEntry& e : entries)
    if (e.first >= tFirst) times.push_back(tFirst + (e.first - tFirst) / kRefreshEvery * kRefreshEvery);
  std::sort(times.begin(), times.end(), std::greater<>());
  times.erase(std::unique(times.begin(), times.end()), times.end());

  // Latest first: what a later refresh wrote is final, an earlier one only adds beyond it.
  bool headerFinal[kCombLevels] = {};
  uint32_t entriesFinal[kCombLevels] = {};
  std::vector<uint32_t> seen(entries.size());  // positions before the refresh, per entry
  // The position of each entry's last seen seed (0 once none is seen), kept side by side so that
  // a refresh reads them in order.
  std::vector<uint32_t> tail(entries.size());
  for (size_t j = 0; j < entries.size(); ++j) {
    seen[j] = entries[j].n;
    tail[j] = positions[entries[j].offset + seen[j] - 1];
  }
  std::vector<int> present;
  std::vector<uint32_t> values;
  std::vector<int> bounds(entries.size() + 1);
  std::vector<int> active;
  uint32_t sequence[kCombEntries];

  auto writeLevel = [&](int level, uint32_t prize, uint32_t levelCount, auto&& fill) {
    if (!headerFinal[level]) {
      image.Prize[line][level] = int32_t(prize);
      image.Count[line][level] = int32_t(levelCount);
      headerFinal[level] = true;
    }
    if (levelCount > entriesFinal[level]) {
      fill(levelCount);
      for (uint32_t e = entriesFinal[level]; e < levelCount; ++e)
        image.Seeds[line][level][e] = int32_t(firstSeed + sequence[e]);
      entriesFinal[level] = levelCount;
    }
  };

  for (uint32_t t : times) {
    present.clear();
    values.clear();
    for (size_t j = 0; j < entries.size(); ++j) {
      const PrizeEntry& e = entries[j];
      if (e.first >= t) continue;
      while (tail[j] >= t) {
        --seen[j];
        tail[j] = seen[j] > 0 ? positions[e.offset + seen[j] - 1] : 0;
      }
      present.push_back(int(j));
      values.push_back(e.value);
    }
    // With fewer than two prize values a refresh builds nothing and leaves the table as it is.
    const int classes = ClassBounds(values.data(), int(values.size()), bounds.data());
    if (classes == 0) continue;
    // The table has room for 128 levels: classes above them stay out of it.
    const int levels = std::min(classes, kCombLevels);
    if (t == tLast) image.Levels[line] = levels;

    // Level 0: the first seeds of the screens without a win.
    {
      const bool hasZero = values[0] == 0;
      const uint32_t n = hasZero ? std::min<uint32_t>(kCombEntries, seen[present[0]]) : 0;
      writeLevel(0, 0, n, [&](uint32_t upTo) {
        const PrizeEntry& e = entries[present[0]];
        for (uint32_t k = 0; k < upTo; ++k) sequence[k] = positions[e.offset + k];
      });
    }
    // Level c: the entries after the top of class c - 1 up to its own top, seeds round-robin.
    for (int c = 1; c < levels; ++c) {
      const int a = bounds[c - 1] + 1, b = bounds[c];
      uint32_t total = 0;
      for (int k = a; k <= b; ++k) total += seen[present[k]];
      const uint32_t n = std::min<uint32_t>(kCombEntries, total);
      writeLevel(c, values[b], n, [&](uint32_t upTo) {
        active.clear();
        for (int k = a; k <= b; ++k) active.push_back(present[k]);
        uint32_t taken = 0;
        for (uint32_t r = 0; taken < upTo && !active.empty(); ++r) {
          size_t keep = 0;
          for (size_t q = 0; q < active.size() && taken < upTo; ++q) {
            const int j = active[q];
            if (seen[j] <= r) continue;
            sequence[taken++] = positions[entries[j].offset + r];
            if (seen[j] > r + 1) active[keep++] = j;
          }
          active.resize(keep);
        }
      });
    }
  }
}

struct Generator::State {
  Config config;
  unsigned threads = 1;
  struct Chunk {
    int line;
    uint32_t begin, end;  // positions within the line count
  };
  std::vector<Chunk> chunks;
  std::unique_ptr<std::atomic<bool>[]> chunkDone;
  struct Line {
    std::once_flag allocated;
    std::unique_ptr<uint16_t[]> prizes;
    std::atomic<int> chunksLeft{0};
    std::atomic<uint32_t> seedsDone{0};
  };
  std::unique_ptr<Line[]> lines;
  std::atomic<size_t> next{0};
  std::atomic<bool> stop{false};
  std::atomic<uint64_t> seedsDone{0};
  std::atomic<int> linesDone{0};
  std::atomic<int> currentLine{-1};
  mutable std::mutex listLock;
  std::shared_ptr<const LineList> lastList;
  bool started = false;
};

Generator::Generator(Config config) : s_(std::make_unique<State>()) {
  State& s = *s_;
  if (config.seedsPerLine == 0) config.seedsPerLine = 1;
  config.lineCounts = std::clamp(config.lineCounts, 1, kCombLines);
  s.config = config;
  s.threads = config.threads ? config.threads : plat::UsableProcessors();
  s.lines = std::make_unique<State::Line[]>(size_t(config.lineCounts));
  // The heaviest line counts first, so their tables are built while others are still evaluated.
  for (int line = config.lineCounts - 1; line >= 0; --line) {
    for (uint32_t b = 0; b < config.seedsPerLine; b += kChunk) {
      s.chunks.push_back({line, b, std::min(config.seedsPerLine, b + kChunk)});
      s.lines[line].chunksLeft.fetch_add(1);
    }
  }
  s.chunkDone = std::make_unique<std::atomic<bool>[]>(s.chunks.size());
  for (size_t i = 0; i < s.chunks.size(); ++i) s.chunkDone[i] = false;
}

Generator::~Generator() = default;

bool Generator::Run(TCombTable& image) {
  State& s = *s_;
  if (!s.started) {
    std::memset(&image, 0, sizeof image);  // the run starts from a zeroed image
    s.started = true;
  }
  s.next = 0;
  auto worker = [&] {
    for (;;) {
      if (s.stop.load(std::memory_order_relaxed)) return;
      const size_t i = s.next.fetch_add(1);
      if (i >= s.chunks.size()) return;
      if (s.chunkDone[i].load()) continue;
      const State::Chunk& c = s.chunks[i];
      State::Line& line = s.lines[c.line];
      s.currentLine.store(c.line, std::memory_order_relaxed);
      std::call_once(line.allocated,
                     [&] { line.prizes = std::make_unique<uint16_t[]>(s.config.seedsPerLine); });
      const uint32_t firstSeed = uint32_t(c.line) * s.config.seedsPerLine;
      uint16_t* out = line.prizes.get();
      EvaluateSeeds(firstSeed, c.begin, c.end, c.line, out);
      s.chunkDone[i] = true;
      s.seedsDone.fetch_add(c.end - c.begin);
      line.seedsDone.fetch_add(c.end - c.begin);
      if (line.chunksLeft.fetch_sub(1) == 1) {
        if (s.config.keepLists) {
          auto list = std::make_shared<LineList>();
          BuildLineTable(c.line, firstSeed, out, s.config.seedsPerLine, image, list.get());
          std::lock_guard<std::mutex> lock(s.listLock);
          s.lastList = std::move(list);
        } else {
          BuildLineTable(c.line, firstSeed, out, s.config.seedsPerLine, image);
        }
        line.prizes.reset();
        s.linesDone.fetch_add(1);
      }
    }
  };
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < s.threads; ++t) pool.emplace_back(worker);
  worker();
  for (std::thread& t : pool) t.join();
  s.stop = false;  // a stop request ends one run; the next run resumes
  return Done();
}

void Generator::Stop() { s_->stop = true; }
uint64_t Generator::SeedsDone() const { return s_->seedsDone.load(); }
uint64_t Generator::SeedsTotal() const {
  return uint64_t(s_->config.seedsPerLine) * uint64_t(s_->config.lineCounts);
}
int Generator::LineCountsDone() const { return s_->linesDone.load(); }
bool Generator::Done() const { return s_->linesDone.load() == s_->config.lineCounts; }
uint32_t Generator::LineSeedsDone(int line) const {
  return line >= 0 && line < s_->config.lineCounts ? s_->lines[line].seedsDone.load() : 0;
}
uint32_t Generator::SeedsPerLine() const { return s_->config.seedsPerLine; }
int Generator::LineCounts() const { return s_->config.lineCounts; }
int Generator::CurrentLine() const { return s_->currentLine.load(std::memory_order_relaxed); }
std::shared_ptr<const LineList> Generator::LastList() const {
  std::lock_guard<std::mutex> lock(s_->listLock);
  return s_->lastList;
}

bool ParseOptions(int argc, const char* const* argv, Options& options, std::string& error) {
  bool havePath = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--threads" || arg.rfind("--threads=", 0) == 0) {
      std::string value;
      if (arg == "--threads") {
        if (i + 1 >= argc) {
          error = "--threads needs a number";
          return false;
        }
        value = argv[++i];
      } else {
        value = arg.substr(10);
      }
      char* end = nullptr;
      errno = 0;
      const unsigned long n = std::strtoul(value.c_str(), &end, 10);
      if (value.empty() || value[0] == '-' || *end != '\0' || errno == ERANGE || n < 1 || n > 1024) {
        error = "--threads takes a whole number from 1 to 1024, not \"" + value + "\"";
        return false;
      }
      options.threads = unsigned(n);
    } else if (arg.size() > 1 && arg[0] == '-') {
      error = "unknown option " + arg;
      return false;
    } else if (havePath) {
      error = "only one output file may be given";
      return false;
    } else {
      options.path = arg;
      havePath = true;
    }
  }
  return true;
}

bool WriteCombinationFile(const TCombTable& image, const std::string& path, std::string& error) {
  const std::string temp = path + ".tmp";
  FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) {
    error = "cannot create " + temp + ": " + std::strerror(errno);
    return false;
  }
  bool ok = std::fwrite(&image, 1, sizeof image, f) == sizeof image;
  ok = (std::fflush(f) == 0) && ok;
  ok = (std::fclose(f) == 0) && ok;
  if (!ok) {
    error = "cannot write " + temp + ": " + std::strerror(errno);
    std::remove(temp.c_str());
    return false;
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    error = "cannot replace " + path + ": " + std::strerror(errno);
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace combgen
