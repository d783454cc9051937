// Software update speed: the installation page's package list read anew in every tick (32
// packages, one 65,536-byte block each), the whole check of a package before it is installed,
// and the copy with its progress frame every 1024 bytes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "kernel/main_loop.h"
#include "platform/drives.h"
#include "platform/platform.h"
#include "service/owner_menu.h"
#include "service/update.h"
#include "tools/mkpackage/mkpackage.h"

extern "C" void v294();

namespace fs = std::filesystem;

namespace {

// A temporary run folder with a drive D: for the length of a benchmark.
class BenchFolder {
 public:
  BenchFolder() {
    char tmpl[] = "/tmp/updatebench.XXXXXX";
    dir_ = mkdtemp(tmpl);
    old_ = fs::current_path();
    fs::current_path(dir_);
    fs::create_directories("drives/D");
    plat::SetDrivesRoot("drives");
    plat::SetBackend(&backend_);
  }
  ~BenchFolder() {
    plat::SetBackend(nullptr);
    plat::SetDrivesRoot(plat::kDefaultDrivesRoot);
    fs::current_path(old_);
    fs::remove_all(dir_);
  }
  static void Put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }

 private:
  std::string dir_;
  fs::path old_;
  plat::HeadlessBackend backend_;
};

void BM_ScanPackages32(benchmark::State& state) {
  BenchFolder folder;
  const std::string package = mkpackage::Build("BENCH", {{"A.BIN", std::string(1000, 'a')}});
  for (int i = 0; i < 32; ++i) BenchFolder::Put("drives/D/p" + std::to_string(i) + ".vp", package);
  for (auto _ : state) ScanPackages();
  if (gPackageListCount != 32) state.SkipWithError("not all packages listed");
}
BENCHMARK(BM_ScanPackages32)->Unit(benchmark::kMicrosecond);

void BM_CheckPackage16MB(benchmark::State& state) {
  BenchFolder folder;
  std::vector<mkpackage::Entry> entries;
  for (int i = 0; i < 64; ++i) entries.push_back({"F" + std::to_string(i) + ".BIN", std::string(256 << 10, char(i))});
  BenchFolder::Put("drives/D/big.vp", mkpackage::Build("BIG", entries));
  std::string error;
  for (auto _ : state)
    if (!CheckPackage("drives/D/big.vp", error)) state.SkipWithError(error.c_str());
}
BENCHMARK(BM_CheckPackage16MB)->Unit(benchmark::kMicrosecond);

// The copy of one 4 MB entry: 4096 progress frames drawn and flipped on the headless backend.
void BM_InstallCopy4MB(benchmark::State& state) {
  BenchFolder folder;
  BenchFolder::Put("drives/D/copy.vp", mkpackage::Build("COPY", {{"DATA.BIN", std::string(4 << 20, 'x')}}));
  for (auto _ : state) {
    OpenPackage("drives/D/copy.vp");
    for (int i = 0; i < kPackageHeaderSize; ++i) ReadPackageByte();
    gPackageTotal = 4 << 20;
    gState = 294;
    gStateTicks = 5;
    v294();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * (4 << 20));
}
BENCHMARK(BM_InstallCopy4MB)->Unit(benchmark::kMillisecond);

}  // namespace
