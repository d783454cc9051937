// prizecheck: runs N passes of the prize checker with the machine's default settings and
// prints the five totals of the checker window.
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "tools/prizecheck/prizecheck.h"

int main(int argc, char** argv) {
  char* end = nullptr;
  errno = 0;
  const unsigned long long passes = argc == 2 ? std::strtoull(argv[1], &end, 10) : 0;
  if (argc != 2 || *argv[1] == '\0' || *argv[1] == '-' || *end != '\0' || errno == ERANGE) {
    std::fprintf(stderr, "usage: prizecheck N   (N passes)\n");
    return 2;
  }
  prizecheck::PrepareMachine();
  prizecheck::Checker checker;
  checker.Run(passes);
  std::printf("gIn: %s\n", checker.InText().c_str());
  std::printf("gOut: %s\n", checker.OutText().c_str());
  std::printf("Lose Credit: %s\n", checker.LoseCreditText().c_str());
  std::printf("Total Win: %s\n", checker.TotalWinText().c_str());
  std::printf("Percent: %s\n", checker.PercentText().c_str());
  return 0;
}
