// The combination-table generator window: the generator core on worker threads, polled a few
// times a second, with the prize list and class table of the line count built last, the time
// estimate, both progress bars, and a preview of any stored seed's screen.
#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "money/comb_table.h"
#include "money/screen.h"
#include "platform/tool_window.h"
#include "tools/combgen/combgen.h"

namespace combgen {

inline constexpr const char* kGeneratorCaption = "Combination Table Generator";
inline constexpr int kGeneratorWidth = 1024;
inline constexpr int kGeneratorHeight = 800;
inline constexpr int kGridRows = 32;        // entries per column group of both grids
inline constexpr int kPrizeListGroups = 128;  // 512 columns, four per group
inline constexpr int kClassGroups = 16;       // 64 columns
inline constexpr float kGridRowHeight = 14;
inline constexpr float kGridColumnWidth[4] = {34, 52, 78, 8};  // number, prize, count, gap
inline constexpr float kGridGroupWidth =
    kGridColumnWidth[0] + kGridColumnWidth[1] + kGridColumnWidth[2] + kGridColumnWidth[3];

// The symbol pictures of the preview, by symbol code 0..8 (null: the code is written instead).
struct SymbolSet {
  void* texture[9] = {};
  float width = 40, height = 40;  // as drawn
};

class GeneratorWindow : public plat::ToolUi {
 public:
  GeneratorWindow(Config config, std::string tablePath, SymbolSet symbols = {});
  ~GeneratorWindow() override;

  void Frame() override;  // Poll, then the whole window
  bool WantsClose() const override { return closing_; }
  void Close() override;  // the Close button

  // What the buttons, grids and selectors do.
  void StartStop();
  void Poll();                    // progress, and on completion the table written
  void SelectPrizeEntry(int entry);
  void ChoosePrizeSeed(int variant);
  void SelectLevel(int level);
  void ChooseLevelSeed(int variant);

  void SetSymbols(const SymbolSet& symbols) { symbols_ = symbols; }

  bool Running() const { return running_; }
  bool Done() const { return done_; }
  const TCombTable& Table() const { return *image_; }
  const Generator& Core() const { return generator_; }
  const std::string& Status() const { return status_; }
  const TScreen& Shown() const { return shown_; }  // the previewed screen
  int ShownLine() const;                          // line count - 1 of the grids, -1 before any
  float GridLeft() const { return gridLeft_; }    // where cell 0 of the open page was drawn
  float GridTop() const { return gridTop_; }

 private:
  void StopRun();
  void Finish();
  void UpdateEstimate(bool last);
  void ShowSeed(uint32_t seed);
  void DrawGrids();
  void DrawGroups();
  void DrawScreen();
  void DrawFoot();

  Config config_;
  std::string tablePath_;
  SymbolSet symbols_;
  std::unique_ptr<TCombTable> image_;
  Generator generator_;
  std::thread worker_;
  std::atomic<bool> workerDone_{false};
  bool running_ = false, done_ = false, closing_ = false;
  std::string status_ = "  Status:  Ready";
  std::shared_ptr<const LineList> list_;  // the prize list the grids show

  // time estimate: work is counted in line evaluations, since a seed of L lines costs L
  uint64_t estimateMs_ = 0, estimateWork_ = 0;
  std::string estimate_;

  int prizeEntry_ = -1, prizeVariant_ = 0;  // prize-list cell and its seed
  int level_ = -1, levelVariant_ = 0;       // class-table cell and its seed
  std::string prizeCell_ = "Cell: ", prizePrize_ = "Prize: ", prizeVar_ = "Var: ";
  std::string levelCell_ = "Cell: ", levelPrize_ = "Prize: ", levelVar_ = "Var: ",
              levelComb_ = "Comb: ", levelSeek_ = "Seek: ";
  float gridLeft_ = 0, gridTop_ = 0;
  TScreen shown_{};
  bool screenShown_ = false;
};

// The texts of one prize-list cell (entry i: number, prize, seed count) and one class cell.
void PrizeListCell(int entry, const PrizeSeeds& p, std::string out[3]);
void ClassCell(int level, int32_t prize, int32_t count, std::string out[3]);

}  // namespace combgen
