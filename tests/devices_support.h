// Scaffolding of the device tests: the scenario runner's commands called as the runner calls them.
#pragma once
#include <string>
#include <vector>

#include "kernel/registry.h"

namespace devices_support {

// Runs a registered command; ok is false, with a reason, when the command is not registered.
inline std::string RunCommand(const std::string& name, const std::vector<std::string>& args,
                              bool& ok) {
  const reg::Command* c = reg::FindCommand(name);
  if (!c) {
    ok = false;
    return "no command " + name;
  }
  return (*c)(args, ok);
}

}  // namespace devices_support
