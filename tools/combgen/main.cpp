// combgen: builds the combination table and writes it as "stndres.res" in the working directory
// (or to the path given), on every processor it may run on.
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "money/comb_table.h"
#include "platform/platform.h"
#include "tools/combgen/combgen.h"

namespace {

void Usage(FILE* to) {
  std::fprintf(to,
               "usage: combgen [--threads N] [FILE]\n"
               "  builds the combination table and writes it to FILE (default %s)\n"
               "  --threads N  use N threads (default: one per processor it may run on, %u here)\n"
               "  --help       show this text\n",
               kCombFileName, plat::UsableProcessors());
}

}  // namespace

// The exit status is 2 for a bad command line, 1 for a file that could not be written or a table
// with the wrong check value, and 0 for success or --help.
int main(int argc, char** argv) {
  combgen::Options options;
  std::string error;
  if (!combgen::ParseOptions(argc, argv, options, error)) {
    std::fprintf(stderr, "combgen: %s\n", error.c_str());
    Usage(stderr);
    return 2;
  }
  if (options.help) {
    Usage(stdout);
    return 0;
  }

  // The table holds a seed array for each level of each line count, so it lives on the heap rather
  // than on the stack.
  auto image = std::make_unique<TCombTable>();
  combgen::Config config;
  config.threads = options.threads;
  combgen::Generator generator(config);
  const auto start = std::chrono::steady_clock::now();
  // Nothing here calls Stop, so Run returns only once the table of each line count is built, and
  // its result needs no test.
  generator.Run(*image);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  if (!combgen::WriteCombinationFile(*image, options.path, error)) {
    std::fprintf(stderr, "combgen: %s\n", error.c_str());
    return 1;
  }
  const uint16_t check = CombTableCheckValue(*image);
  std::printf("combgen: %llu seeds in %.2f s (%.0f seeds/s), check value 0x%04X, written to %s\n",
              (unsigned long long)generator.SeedsTotal(), wall,
              double(generator.SeedsTotal()) / wall, check, options.path.c_str());
  // The check is made on the image in memory after the file has been replaced, so a mismatch
  // leaves the new file in place and shows only in the message and the exit status.
  if (check != kCombTableCheck) {
    std::fprintf(stderr,
                 "combgen: the check value 0x%04X differs from the machine's 0x%04X: the cabinet "
                 "will refuse this table\n",
                 check, kCombTableCheck);
    return 1;
  }
  return 0;
}
