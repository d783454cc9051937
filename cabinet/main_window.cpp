#include "cabinet/main_window.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <ctime>

#include "devices/desk_inputs.h"
#include "devices/keyboard.h"
#include "kernel/date_time.h"
#include "kernel/fatal.h"
#include "kernel/log.h"
#include "cabinet/tick.h"
#include "kernel/main_loop.h"
#include "kernel/registry.h"
#include "cycle/replay.h"
#include "cycle/spin.h"
#include "devices/bill_acceptor.h"
#include "devices/key_reader.h"
#include "kernel/fade.h"
#include "money/comb_table.h"
#include "presentation/resources.h"
#include "money/cash_history.h"
#include "service/settings_image.h"
#include "kernel/store.h"
#include "money/counters.h"
#include "money/lines.h"
#include "money/random.h"
#include "kernel/settings.h"
#include "platform/canvas.h"
#include "platform/platform.h"

TForm1* Form1 = nullptr;


namespace {

constexpr uint16_t kKeyEsc = 27;
constexpr uint16_t kKeyEnter = 13;
constexpr const char* kProgramFile = "cabinet";  // found by its bare name in the working directory

// The modification date of the program file in the short date format, or "not defined".
std::string ProgramFileDate() {
  struct stat st;
  if (stat(kProgramFile, &st) != 0) return "not defined";
  std::tm tm{};
  localtime_r(&st.st_mtime, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%d.%m.%Y", &tm);
  return buf;
}

}  // namespace

void TForm1::FormCreate() {
  Form1 = this;
  try {
    gTestMode = true;
    gModule = dlopen(nullptr, RTLD_NOW);  // the program itself: its exported state procedures
    gBuildDate = ProgramFileDate();
    uint64_t counter = plat::PerformanceCounter();
    RandSeed = uint32_t(counter ? counter : plat::Milliseconds());
    StoreOpen();
    RestoreSettings();  // before anything reads a setting
    LoadCombinationTable();
    InitResources();
    // What is otherwise made on first use is made now, so that no tick pays for it: the log
    // file, the table of line wins, the text renderer and the back buffer's memory.
    LogOpen();
    LinePayTable();
    plat::TextInit();
    plat::WarmSurface(plat::TheBackend().Back());
    ReplayInit();
    ResetReelEffects();
    ClearServiceHistory();
    EffectsInit();
    KeyboardInit();
    gStateTicks = gTick = gTick2 = gTick4 = 0;
    gState = gPrize > 0 ? 7 : 0;
    gPrevState = gState;
    StartKeyReaderThread();
    BillAcceptorOpen();
    gStartTime = DateTimeFromUnix(std::chrono::duration<double>(
                                      std::chrono::system_clock::now().time_since_epoch())
                                      .count());
    plat::TheBackend().SetTimer(12, false);
    StartPulseThread();
    plat::TheBackend().SetTimer(12, true);
  } catch (const FatalStop&) {
    // The start-up ends here; the red screen stays until the window is closed.
  }
}

void TForm1::FormClose() {
  if (closed) return;
  closed = true;
  plat::TheBackend().SetTimer(12, false);
  EffectsDone();
  KeyReaderClose();
  SuspendPulseThread();
  if (gTestMode) LogClose();
  StoreClose();
}

void TForm1::FormKeyDown(uint16_t key, uint8_t shift) {
  if (DeskInputKey(key)) return;  // the operator's inputs at a desk, with --operator-inputs only
  if (key == kKeyEsc) {
    plat::TheBackend().RequestClose();
  }
  if ((shift & plat::kAltKey) && key == kKeyEnter) plat::TheBackend().ToggleFullScreen();
  if (gTestMode) gLastKey = key;
}

void TForm1::DXTimer1Timer() {
  if (gFatalStopped || !plat::TheBackend().TimerEnabled()) return;
  try {
    MainTick();
  } catch (const FatalStop&) {
    // The machine has stopped; the red screen is shown.
  }
}
