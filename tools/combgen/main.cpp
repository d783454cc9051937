// combgen: builds the combination table and writes it as "stndres.res" in the working directory
// (or to the path given), using every core.
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "money/comb_table.h"
#include "tools/combgen/combgen.h"

int main(int argc, char** argv) {
  if (argc > 2) {
    std::fprintf(stderr, "usage: combgen [FILE]   (default %s)\n", kCombFileName);
    return 2;
  }
  const std::string path = argc == 2 ? argv[1] : kCombFileName;

  auto image = std::make_unique<TCombTable>();
  combgen::Generator generator;
  const auto start = std::chrono::steady_clock::now();
  generator.Run(*image);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  std::string error;
  if (!combgen::WriteCombinationFile(*image, path, error)) {
    std::fprintf(stderr, "combgen: %s\n", error.c_str());
    return 1;
  }
  const uint16_t check = CombTableCheckValue(*image);
  std::printf("combgen: %llu seeds in %.2f s (%.0f seeds/s), check value 0x%04X, written to %s\n",
              (unsigned long long)generator.SeedsTotal(), wall,
              double(generator.SeedsTotal()) / wall, check, path.c_str());
  if (check != kCombTableCheck) {
    std::fprintf(stderr,
                 "combgen: the check value 0x%04X differs from the machine's 0x%04X: the cabinet "
                 "will refuse this table\n",
                 check, kCombTableCheck);
    return 1;
  }
  return 0;
}
