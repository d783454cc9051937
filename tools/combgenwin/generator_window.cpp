/*
 * Runs the combination table generator on a background thread and lets the user browse its
 * results. Each frame polls the worker first, then draws the grids, the info boxes and the
 * progress foot from the state the poll left. While a run is going on, the window reads only the
 * part of image_ that belongs to the line count of list_, which is complete before that list is
 * handed out. Picking a cell or variant redraws its seed's screen through global screen and win
 * variables and is refused during a run. A completed run writes the table file at once; a stopped
 * one can be resumed.
 */
#include "tools/combgenwin/generator_window.h"

#include <imgui.h>

#include <algorithm>
#include <cstdio>

#include "money/lines.h"
#include "platform/platform.h"

namespace combgen {

namespace {

constexpr float kRowH = kGridRowHeight;
constexpr const float* kColW = kGridColumnWidth;
constexpr float kGroupW = kGridGroupWidth;
constexpr uint32_t kFullPrize = kSeedsPerPrize;  // seeds kept per prize value
constexpr int32_t kFullLevel = kCombEntries;
constexpr uint64_t kEstimateEveryMs = 250;

// Evaluations of the whole run: a seed of L lines evaluates L lines.
uint64_t WorkOf(const Generator& g, bool done) {
  // Weighting by line count makes progress comparable between line counts: with 3 line counts of
  // 100 seeds the whole run is 100 x (1 + 2 + 3) = 600, and the 100 seeds of the third alone are
  // 300 of it.
  uint64_t work = 0;
  for (int l = 0; l < g.LineCounts(); ++l)
    work += uint64_t(done ? g.SeedsPerLine() : g.LineSeedsDone(l)) * uint64_t(l + 1);
  return work;
}

// A grid of column groups of kGridRows rows, four columns each; only the visible cells are
// drawn. cell(index, texts) fills the three texts of a used cell. Returns the clicked cell, or -1;
// origin receives the screen place of cell 0.
template <class CellFn>
int Grid(const char* id, int groups, int used, int selected, bool clickable, ImVec2& at,
         CellFn cell) {
  int clicked = -1;
  const ImVec2 size(0, kRowH * kGridRows + ImGui::GetStyle().ScrollbarSize + 6);
  if (ImGui::BeginChild(id, size, true, ImGuiWindowFlags_HorizontalScrollbar)) {
    const float scroll = ImGui::GetScrollX(), width = ImGui::GetWindowWidth();
    // A group cut by either edge of the view still counts as visible, so g0 and g1 both round down
    // to the group that holds the edge.
    const int g0 = std::max(0, int(scroll / kGroupW));
    const int g1 = std::min(groups - 1, int((scroll + width) / kGroupW));
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    at = origin;
    ImDrawList* draw = ImGui::GetWindowDrawList();
    const ImU32 line = ImGui::GetColorU32(ImGuiCol_Border);
    for (int g = g0; g <= g1; ++g) {
      float x = origin.x + g * kGroupW;
      for (int c = 0; c < 3; ++c) {
        draw->AddLine(ImVec2(x, origin.y), ImVec2(x, origin.y + kRowH * kGridRows), line);
        x += kColW[c];
      }
      draw->AddLine(ImVec2(x, origin.y), ImVec2(x, origin.y + kRowH * kGridRows), line);
    }
    if (selected >= 0 && selected / kGridRows >= g0 && selected / kGridRows <= g1) {
      const ImVec2 a(origin.x + (selected / kGridRows) * kGroupW, origin.y + (selected % kGridRows) * kRowH);
      draw->AddRectFilled(a, ImVec2(a.x + kGroupW - kColW[3], a.y + kRowH),
                          ImGui::GetColorU32(ImGuiCol_Header));
    }
    // The three strings are reused from cell to cell, so the callback has to set all of them or
    // the text of the cell before shows through.
    std::string texts[3];
    for (int r = 0; r < kGridRows; ++r) {
      for (int g = g0; g <= g1; ++g) {
        // Cells run down a group before moving on to the next one, so the cell right of index i is
        // i + kGridRows.
        const int index = g * kGridRows + r;
        if (index >= used) continue;
        cell(index, texts);
        float x = origin.x + g * kGroupW;
        for (int c = 0; c < 3; ++c) {
          ImGui::SetCursorScreenPos(ImVec2(x + 3, origin.y + r * kRowH));
          ImGui::TextUnformatted(texts[c].c_str());
          x += kColW[c];
        }
      }
    }
    // Drawing the texts moved the cursor, so it goes back to cell 0. The button covers all groups,
    // drawn or not, which also gives the child its full scroll width.
    ImGui::SetCursorScreenPos(origin);
    ImGui::InvisibleButton("cells", ImVec2(groups * kGroupW, kRowH * kGridRows));
    if (clickable && ImGui::IsItemClicked()) {
      const ImVec2 m = ImGui::GetMousePos();
      // This inverts the index layout above. The gap column counts as part of its group, and the
      // result may lie at or beyond used, so the select methods check the range themselves.
      const int g = int((m.x - origin.x) / kGroupW), r = int((m.y - origin.y) / kRowH);
      if (g >= 0 && g < groups && r >= 0 && r < kGridRows) clicked = g * kGridRows + r;
    }
  }
  // ImGui wants EndChild after each BeginChild, even one that returned false; the same holds for
  // callers of BeginBox.
  ImGui::EndChild();
  return clicked;
}

// A bordered box with its caption on the first line.
bool BeginBox(const char* id, const char* caption, float w, float h) {
  const bool open = ImGui::BeginChild(id, ImVec2(w, h), true);
  ImGui::TextDisabled("%s", caption);
  return open;
}

}  // namespace

// The generator stops collecting at kSeedsPerPrize seeds, so a full entry means at least that
// many, not an exact number. Entries count from 0 but are shown from 1.
void PrizeListCell(int entry, const PrizeSeeds& p, std::string out[3]) {
  out[0] = std::to_string(entry + 1);
  out[1] = std::to_string(p.prize);
  out[2] = p.seeds.size() >= kFullPrize ? " --FULL!--" : std::to_string(p.seeds.size());
}

void ClassCell(int level, int32_t prize, int32_t count, std::string out[3]) {
  out[0] = std::to_string(level + 1);
  out[1] = std::to_string(prize);
  out[2] = count >= kFullLevel ? " -FULL- " : std::to_string(count);
}

GeneratorWindow::GeneratorWindow(Config config, std::string tablePath, SymbolSet symbols)
    : config_([&] {
        // Without keepLists the generator's LastList stays null and both grids would remain empty.
        // generator_ copies its settings from config_, so config_ has to be declared before it in
        // the class.
        config.keepLists = true;
        return config;
      }()),
      tablePath_(std::move(tablePath)),
      symbols_(symbols),
      image_(std::make_unique<TCombTable>()),
      generator_(config_) {}

// Destroying a joinable std::thread ends the program, and the worker still uses generator_ and
// image_, so it is stopped and joined before the members go. Nothing is written to disk here.
GeneratorWindow::~GeneratorWindow() {
  if (worker_.joinable()) {
    generator_.Stop();
    worker_.join();
  }
}

// The line is counted from 0, so 4 stands for five lines played; -1 means that no line count has
// been finished yet.
int GeneratorWindow::ShownLine() const { return list_ ? list_->line : -1; }

void GeneratorWindow::StartStop() {
  if (done_) return;
  if (running_) {
    StopRun();
    return;
  }
  running_ = true;
  status_ = "  Status:  Calculate..";
  estimateMs_ = plat::Milliseconds();
  // A resumed run already has work behind it. Starting from that amount keeps the first estimate
  // to the seeds evaluated since this start.
  estimateWork_ = WorkOf(generator_, false);
  // The flag is cleared before the thread exists; cleared afterwards, it could wipe out the signal
  // of a run that ended at once. worker_ is never joinable here, because running_ is only cleared
  // after a join.
  workerDone_ = false;
  worker_ = std::thread([this] {
    generator_.Run(*image_);
    workerDone_ = true;
  });
}

void GeneratorWindow::StopRun() {
  if (!running_) return;
  generator_.Stop();
  // The join waits for the chunks in work, and for a table build that one of them may set off.
  // Finished chunks are kept, so the next run goes on with the others.
  worker_.join();
  running_ = false;
  // The last chunk may have been finished just as the stop was asked for; the run then counts as
  // complete and its table is written.
  if (generator_.Done()) {
    Finish();
    return;
  }
  status_ = "  Status:  Stop..";
  list_ = generator_.LastList();
  // The list may now belong to another line count, so the same entry number is selected afresh.
  // This has to follow the clearing of running_, and an entry of -1 or past the end is ignored.
  SelectPrizeEntry(prizeEntry_);
}

// The worker must have been joined before this call, since the whole image is read for the file.
void GeneratorWindow::Finish() {
  done_ = true;
  if (estimate_.empty()) UpdateEstimate(true);  // a run shorter than one estimate's interval
  list_ = generator_.LastList();
  std::string error;
  status_ = WriteCombinationFile(*image_, tablePath_, error) ? "  Status:  Ready"
                                                             : "  Status:  " + error;
}

// StopRun joins the worker, so by the time closing_ is set no thread uses the generator or the
// image. If the run turns out to be complete, the file is still written.
void GeneratorWindow::Close() {
  StopRun();
  status_ = "  Status:  Ready";
  closing_ = true;
}

void GeneratorWindow::Poll() {
  if (running_ && workerDone_) {
    // workerDone_ is the last thing the thread sets, so this join hardly waits and the frame is
    // not held up.
    worker_.join();
    running_ = false;
    if (generator_.Done()) Finish();
  }
  if (!running_) return;
  // The generator hands out a list only after that line count's table is built, so the matching
  // part of image_ can be shown while the workers fill other line counts.
  list_ = generator_.LastList();
  UpdateEstimate(false);
}

void GeneratorWindow::UpdateEstimate(bool last) {
  const uint64_t now = plat::Milliseconds();
  if (!last && now - estimateMs_ < kEstimateEveryMs) return;
  const uint64_t work = WorkOf(generator_, false);
  // Both differences must be positive: the first is a divisor, and seeds are counted in whole
  // chunks, so an interval may add none and the old text then stays. Example: 250 ms for 1/240 of
  // the work gives 250 x 240 / 60000 = 1.00 min, for the whole run and not for what remains.
  if (work > estimateWork_ && now > estimateMs_) {
    // the minutes the whole run takes at the speed since the last estimate
    const double minutes = double(now - estimateMs_) / double(work - estimateWork_) *
                           double(WorkOf(generator_, true)) / 60000.0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f min", minutes);
    estimate_ = buf;
  }
  estimateMs_ = now;
  estimateWork_ = work;
}

// The screen is generated and evaluated in globals, then copied, so shown_ survives later use of
// them. Callers make sure that list_ is set, as ShownLine would otherwise give -1.
void GeneratorWindow::ShowSeed(uint32_t seed) {
  GenerateScreen(int32_t(seed));
  EvaluateLines(ShownLine());
  for (int r = 0; r < kReels; ++r)
    for (int row = 0; row < kRows; ++row) shown_.cell[r][row] = gReelStrips[r][row];
  screenShown_ = true;
}

void GeneratorWindow::SelectPrizeEntry(int entry) {
  // During a run each poll may replace list_, so an entry number would not keep its meaning;
  // selection waits until the run stands still.
  if (running_ || !list_ || entry < 0 || entry >= int(list_->prizes.size())) return;
  const PrizeSeeds& p = list_->prizes[size_t(entry)];
  prizeEntry_ = entry;
  prizeCell_ = "Cell: " + std::to_string(entry + 1);
  prizePrize_ = "Prize: " + std::to_string(p.prize);
  prizeVar_ = "Var: " + std::to_string(p.seeds.size());
  ChoosePrizeSeed(0);
}

void GeneratorWindow::ChoosePrizeSeed(int variant) {
  if (running_ || !list_ || prizeEntry_ < 0 || prizeEntry_ >= int(list_->prizes.size())) return;
  const PrizeSeeds& p = list_->prizes[size_t(prizeEntry_)];
  // An entry is only made for a prize that has occurred, so it has at least one seed and the upper
  // bound is never below 0.
  prizeVariant_ = std::clamp(variant, 0, int(p.seeds.size()) - 1);
  ShowSeed(p.seeds[size_t(prizeVariant_)]);
}

void GeneratorWindow::SelectLevel(int level) {
  const int L = ShownLine();
  if (running_ || L < 0 || level < 0 || level >= image_->Levels[L]) return;
  level_ = level;
  levelCell_ = "Cell: " + std::to_string(level + 1);
  levelVar_ = "Var: " + std::to_string(image_->Count[L][level]);
  ChooseLevelSeed(0);
}

void GeneratorWindow::ChooseLevelSeed(int variant) {
  const int L = ShownLine();
  if (running_ || L < 0 || level_ < 0 || level_ >= image_->Levels[L]) return;
  const int count = image_->Count[L][level_];
  // Level 0 has no seeds when the line count has no kept screen without a win, and there is then
  // nothing to show.
  if (count <= 0) return;
  levelVariant_ = std::clamp(variant, 0, count - 1);
  const uint32_t seed = uint32_t(image_->Seeds[L][level_][levelVariant_]);
  ShowSeed(seed);
  // ShowSeed has to run first, as it leaves the win in these globals. The prize is the seed's own
  // and can be lower than the one in the grid, which is the top of its class.
  levelPrize_ = "Prize: " + std::to_string(gTotalWin);
  levelComb_ = "Comb: " + std::to_string(gWinCount);
  levelSeek_ = "Seek: " + std::to_string(seed);
}

void GeneratorWindow::Frame() {
  // Polling comes first so that the grids, boxes and buttons of one frame all see the same list
  // and run state.
  Poll();
  DrawGrids();
  DrawGroups();
  DrawFoot();
}

void GeneratorWindow::DrawGrids() {
  const int L = ShownLine();
  if (!ImGui::BeginTabBar("pages")) return;
  if (ImGui::BeginTabItem("PreSumList")) {
    const int used = list_ ? int(list_->prizes.size()) : 0;
    ImVec2 at;
    const int clicked = Grid("prizes", kPrizeListGroups, used, prizeEntry_, !running_, at,
                             [&](int i, std::string t[3]) { PrizeListCell(i, list_->prizes[size_t(i)], t); });
    if (clicked >= 0) SelectPrizeEntry(clicked);
    // Only the open tab gets here, so the stored place is that of the grid on show.
    gridLeft_ = at.x;
    gridTop_ = at.y;
    ImGui::EndTabItem();
  }
  if (ImGui::BeginTabItem("PreRatingTab")) {
    const int used = L >= 0 ? image_->Levels[L] : 0;
    ImVec2 at;
    const int clicked = Grid("classes", kClassGroups, used, level_, !running_, at, [&](int c, std::string t[3]) {
      ClassCell(c, image_->Prize[L][c], image_->Count[L][c], t);
    });
    if (clicked >= 0) SelectLevel(clicked);
    gridLeft_ = at.x;
    gridTop_ = at.y;
    ImGui::EndTabItem();
  }
  ImGui::EndTabBar();
}

void GeneratorWindow::DrawGroups() {
  const int L = ShownLine();
  const float h = 150;
  const int current = generator_.CurrentLine();

  if (BeginBox("progress", "Progress", 110, h)) {
    ImGui::TextUnformatted("Total line:");
    // while running, the line count in work; standing still, the one the grids show
    const int shown = running_ || L < 0 ? std::max(current, 0) : L;
    ImGui::Text("CurLine: %d", shown + 1);
  }
  ImGui::EndChild();
  ImGui::SameLine();
  if (BeginBox("curpretab", "CurPreTab", 140, h)) {
    ImGui::TextUnformatted("MaxComb:");
    ImGui::Text("Find prize: %d", list_ ? int(list_->prizes.size()) : 0);
    ImGui::Text("Seek: %llu", (unsigned long long)generator_.SeedsDone());
  }
  ImGui::EndChild();
  ImGui::SameLine();
  if (BeginBox("preratingtab", "PreRatingTab", 120, h)) {
    // The list is built in ascending order of prize, so its last entry holds the largest.
    const uint32_t maxWin = list_ && !list_->prizes.empty() ? list_->prizes.back().prize : 0;
    ImGui::Text("MaxWin: %u", maxWin);
    ImGui::Text("Total: %d", L >= 0 ? image_->Levels[L] : 0);
  }
  ImGui::EndChild();
  ImGui::SameLine();
  if (BeginBox("preview", "PreView", 175, h)) {
    ImGui::BeginDisabled(running_);
    ImGui::TextUnformatted(prizeCell_.c_str());
    ImGui::TextUnformatted(prizePrize_.c_str());
    ImGui::TextUnformatted(prizeVar_.c_str());
    // The input edits a copy; the stored variant changes only through ChoosePrizeSeed, which also
    // redraws the screen.
    int v = prizeVariant_;
    const int most = prizeEntry_ >= 0 && list_ && prizeEntry_ < int(list_->prizes.size())
                         ? int(list_->prizes[size_t(prizeEntry_)].seeds.size()) - 1
                         : 0;
    ImGui::SetNextItemWidth(90);
    if (ImGui::InputInt("Variant##prize", &v) && v != prizeVariant_)
      ChoosePrizeSeed(std::clamp(v, 0, most));
    ImGui::EndDisabled();
  }
  ImGui::EndChild();
  ImGui::SameLine();
  if (BeginBox("test", "Test", 175, h)) {
    ImGui::TextUnformatted(levelCell_.c_str());
    ImGui::TextUnformatted(levelPrize_.c_str());
    ImGui::TextUnformatted(levelVar_.c_str());
    ImGui::TextUnformatted(levelComb_.c_str());
    ImGui::TextUnformatted(levelSeek_.c_str());
    const int count = L >= 0 && level_ >= 0 ? image_->Count[L][level_] : 0;
    // A level with a single seed offers no other variant to choose.
    ImGui::BeginDisabled(running_ || count == 1 || level_ < 0);
    int v = levelVariant_;
    ImGui::SetNextItemWidth(90);
    if (ImGui::InputInt("Variant##level", &v) && v != levelVariant_)
      ChooseLevelSeed(std::clamp(v, 0, std::max(count - 1, 0)));
    ImGui::EndDisabled();
  }
  ImGui::EndChild();
  ImGui::SameLine();
  DrawScreen();
}

void GeneratorWindow::DrawScreen() {
  const float w = symbols_.width, h = symbols_.height;
  ImGui::BeginChild("screen", ImVec2(0, 150), true);
  if (screenShown_) {
    // Each item moves the ImGui cursor, so all cells are placed from this one starting point.
    const ImVec2 origin = ImGui::GetCursorPos();
    for (int row = 0; row < kRows; ++row) {
      for (int r = 0; r < kReels; ++r) {
        const uint8_t symbol = shown_.cell[r][row];
        ImGui::SetCursorPos(ImVec2(origin.x + r * (w + 2), origin.y + row * (h + 2)));
        // A symbol outside the texture array, or one whose texture is not set, is drawn as its
        // number.
        if (symbol < 9 && symbols_.texture[symbol])
          ImGui::Image(symbols_.texture[symbol], ImVec2(w, h));
        else
          ImGui::Text("%u", unsigned(symbol));
      }
    }
  }
  ImGui::EndChild();
}

void GeneratorWindow::DrawFoot() {
  ImGui::TextUnformatted("Estimated time");
  ImGui::SameLine(150);
  ImGui::TextUnformatted(estimate_.c_str());

  const uint64_t total = generator_.SeedsTotal();
  const int current = generator_.CurrentLine();
  // The total cannot be 0, because the generator raises its seeds and line counts to at least 1.
  // The division rounds down, so 199 of 200 seeds show as 99%. Before done_ is set, 100% can
  // appear while the last table is still being built.
  const int totalPct = done_ ? 100 : int(generator_.SeedsDone() * 100 / total);
  // The current line is the one whose chunk a worker took up last. With several threads on
  // different line counts, the bar can therefore jump between them.
  const int linePct =
      done_ ? 100
            : current < 0 ? 0
                          : int(uint64_t(generator_.LineSeedsDone(current)) * 100 / generator_.SeedsPerLine());
  char overlay[16];
  ImGui::TextUnformatted("Current Line Calculate progress:");
  ImGui::SameLine(260);
  std::snprintf(overlay, sizeof overlay, "%d%%", linePct);
  ImGui::ProgressBar(linePct / 100.0f, ImVec2(-1, 0), overlay);
  ImGui::TextUnformatted("Total Progress:");
  ImGui::SameLine(260);
  std::snprintf(overlay, sizeof overlay, "%d%%", totalPct);
  ImGui::ProgressBar(totalPct / 100.0f, ImVec2(-1, 0), overlay);

  ImGui::Spacing();
  const ImVec2 button(100, 0);
  ImGui::BeginDisabled(!done_);
  ImGui::Button("Save", button);  // it has no action of its own: the table is written on completion
  ImGui::EndDisabled();
  ImGui::SameLine();
  ImGui::BeginDisabled(done_);
  // ImGui takes the button's identity from the part after ###, so it stays the same button when
  // its label changes between Start and Stop.
  if (ImGui::Button(running_ ? "Stop###startstop" : "Start###startstop", button)) StartStop();
  ImGui::EndDisabled();
  ImGui::SameLine();
  if (ImGui::Button("Close", button)) Close();

  // the status bar along the bottom edge
  const float bar = ImGui::GetFrameHeightWithSpacing();
  ImGui::SetCursorPosY(ImGui::GetWindowHeight() - bar);
  ImGui::Separator();
  ImGui::TextUnformatted("    Combination Table Generator v1.0 ");
  ImGui::SameLine();
  ImGui::TextUnformatted("|");
  ImGui::SameLine();
  ImGui::TextUnformatted(status_.c_str());
}

}  // namespace combgen
