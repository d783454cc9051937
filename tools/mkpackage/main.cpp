// mkpackage: writes an update package from a list of files, for an operator preparing a drive.
//   mkpackage [-n NAME] OUT.vp FILE...
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/mkpackage/mkpackage.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string name;
  if (args.size() >= 2 && args[0] == "-n") {
    name = args[1];
    args.erase(args.begin(), args.begin() + 2);
  }
  if (args.size() < 2) {
    std::fprintf(stderr,
                 "usage: mkpackage [-n NAME] OUT.vp FILE...\n"
                 "  Programs and libraries (.exe, .dll) install into UPDATE, the rest beside the\n"
                 "  program; NAME (the file name of OUT without .vp by default) is shown before\n"
                 "  the update starts.\n");
    return 2;
  }
  if (name.empty()) name = std::filesystem::path(args[0]).stem().string();
  std::string error;
  if (!mkpackage::WritePackage(args[0], name, {args.begin() + 1, args.end()}, error)) {
    std::fprintf(stderr, "mkpackage: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
