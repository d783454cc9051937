// The games' records against the game catalogue, the drawing of the bonus ranges through the
// records, and every state the machine can reach: each has its procedure or is still to be built.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "cabinet/draw_dispatch.h"
#include "cycle/double_up.h"
#include "cycle/game_dispatch.h"
#include "kernel/fatal.h"
#include "kernel/game_catalogue.h"
#include "kernel/main_loop.h"
#include "test_support.h"

namespace {

TEST(GameRecords, EveryGameHasItsScreensHooksAndTheReplayPageTheCatalogueNames) {
  for (const TGameInfo& game : kGames) {
    SCOPED_TRACE(game.title);
    const TGameRecord& r = GameRecord(game.id);
    EXPECT_NE(r.reels, nullptr);
    EXPECT_NE(r.dbl, nullptr);
    EXPECT_NE(r.attract, nullptr);
    EXPECT_EQ(r.replay != nullptr, game.replayPage);
    EXPECT_NE(r.stateHooks[0], nullptr) << "state 12, the free-games award";
    EXPECT_NE(r.stateHooks[2], nullptr) << "state 14, the bonus trigger";
    for (int i = 0; i < 3; ++i)
      if (game.bonusStates[i].first == 0) EXPECT_EQ(r.bonus[i], nullptr) << "no range " << i;
  }
}

// Each bonus range is drawn by its game's record, whatever game is played; a range whose drawer
// is not built yet stops the machine naming the state, as a missing state procedure does.
TEST(GameRecords, BonusRangesAreDrawnThroughTheRecords) {
  for (const TGameInfo& game : kGames)
    for (int i = 0; i < 3; ++i) {
      const TStateRange& range = game.bonusStates[i];
      if (range.first == 0) continue;
      for (uint16_t s : {range.first, range.last})
        EXPECT_EQ(FindDrawProc(s), GameRecord(game.id).bonus[i]) << game.title << " state " << s;
    }
  EXPECT_NE(FindDrawProc(6600), nullptr) << "QUENDAR's first bonus is built";
  testing_support::HeadlessScope hs;
  for (const TGameInfo& game : kGames)
    for (int i = 0; i < 3; ++i) {
      const uint16_t first = game.bonusStates[i].first;
      if (first == 0 || GameRecord(game.id).bonus[i] != nullptr) continue;
      gFatalStopped = false;
      gState = first;
      try {
        DrawStep();
        ADD_FAILURE() << "no stop in " << first;
      } catch (const FatalStop& stop) {
        EXPECT_EQ(stop.message, "Not found drawing procedure " + std::to_string(first));
      }
    }
  gFatalStopped = false;
}

// The states named in the code as targets of SetState, of a state's own step to the next, or of
// a direct write to gState, with the named state constants and tables.
std::set<int> StatesNamedInTheCode() {
  std::set<int> states;
  const std::regex target(R"((?:SetState\(|\bNext\(|\bgState\s*=(?!=))([^;]*);)");
  const std::regex constant(R"(\bk\w*State\s*=\s*(\d+)\s*;)");
  const std::regex table(R"(\w*States\w*\[[^\]]*\]\s*=\s*\{([^}]*)\})");
  const std::regex number(R"(\b\d+\b)");
  for (const char* dir : {"cabinet", "service", "games", "cycle", "devices", "presentation", "money", "kernel"}) {
    for (const auto& e : std::filesystem::recursive_directory_iterator(std::string(SOURCE_DIR) + "/" + dir)) {
      if (e.path().extension() != ".cpp" && e.path().extension() != ".h") continue;
      const std::string text = testing_support::ReadFile(e.path().string());
      for (const std::regex* re : {&target, &constant, &table})
        for (std::sregex_iterator m(text.begin(), text.end(), *re), end; m != end; ++m) {
          const std::string inner = (*m)[1];
          for (std::sregex_iterator n(inner.begin(), inner.end(), number); n != end; ++n)
            states.insert(std::stoi((*n)[0]));
        }
    }
  }
  for (const TGameInfo& game : kGames) {
    for (const TStateRange& r : game.bonusStates)
      if (r.first != 0) states.insert(r.first);
    if (game.secondBonusState != 0) states.insert(game.secondBonusState);
  }
  return states;
}

// The states the machine can reach but whose procedures are not built yet: the first states of
// the games' own bonus games and VINTOR's meter step. Shrinks to empty.
const std::set<int> kStillToBeBuilt = {8000};

TEST(ReachableStates, EveryStateHasItsProcedureOrIsStillToBeBuilt) {
  std::set<int> missing;
  for (int s : StatesNamedInTheCode())
    if (s <= 65535 && FindStateProc(uint16_t(s)) == nullptr && !kStillToBeBuilt.count(s)) missing.insert(s);
  std::ostringstream list;
  for (int s : missing) list << ' ' << s;
  EXPECT_TRUE(missing.empty()) << "states without a procedure:" << list.str();
  for (int s : kStillToBeBuilt) EXPECT_EQ(FindStateProc(uint16_t(s)), nullptr) << s << " is built: strike it off";
}

}  // namespace
