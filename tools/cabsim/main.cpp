// cabsim: the cabinet kernel on the headless backend, driven by one command per line on
// standard input, as fast as the processor allows. Runs in the current directory like the
// cabinet itself.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "kernel/fatal.h"
#include "cabinet/main_window.h"
#include "kernel/registry.h"
#include "presentation/resources.h"
#include "platform/platform.h"

namespace {

const char* const kHelp =
    "commands: key K | tick [N] | get NAME | set NAME VALUE | shot FILE.png | touch X Y |"
    " release | load | quit";

// The runner's own commands, then those the units add (lamps, service, bill, ...).
std::string CommandList() {
  std::string list = kHelp;
  for (const std::string& name : reg::CommandNames()) list += " | " + name;
  return list;
}

// A key as the window would store it: a letter, a digit, ENTER, SPACE, ESC or a decimal code.
bool ParseKey(const std::string& word, uint16_t& key) {
  if (word == "ENTER") key = 13;
  else if (word == "SPACE") key = 32;
  else if (word == "ESC") key = 27;
  else if (word.size() == 1 && std::isalpha(static_cast<unsigned char>(word[0])))
    key = uint16_t(std::toupper(static_cast<unsigned char>(word[0])));
  else if (word.size() == 1 && std::isdigit(static_cast<unsigned char>(word[0]))) key = uint16_t(word[0]);
  else {
    char* end = nullptr;
    unsigned long v = std::strtoul(word.c_str(), &end, 10);
    if (word.empty() || *end || v > 0xFFFF) return false;
    key = uint16_t(v);
  }
  return true;
}

}  // namespace

int main() {
  plat::HeadlessBackend backend;
  plat::SetBackend(&backend);
  TForm1 form;
  form.FormCreate();

  std::string line;
  while (!backend.closeRequested && std::getline(std::cin, line)) {
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string s; in >> s;) w.push_back(s);
    if (w.empty() || w[0][0] == '#') continue;
    const std::string& cmd = w[0];
    if (cmd == "quit") break;
    try {
      if (cmd == "key" && w.size() == 2) {
        uint16_t key;
        if (!ParseKey(w[1], key)) std::printf("error: bad key %s\n", w[1].c_str());
        else form.FormKeyDown(key, 0);
      } else if (cmd == "tick" && w.size() <= 2) {
        long n = w.size() == 2 ? std::strtol(w[1].c_str(), nullptr, 10) : 1;
        for (long i = 0; i < n && !backend.closeRequested; ++i)
          if (backend.TimerEnabled()) form.Tick();
      } else if (cmd == "get" && w.size() == 2) {
        std::string v;
        if (reg::Get(w[1], v)) std::printf("%s=%s\n", w[1].c_str(), v.c_str());
        else std::printf("error: unknown name %s\n", w[1].c_str());
      } else if (cmd == "set" && w.size() == 3) {
        if (!reg::Set(w[1], w[2])) std::printf("error: cannot set %s to %s\n", w[1].c_str(), w[2].c_str());
      } else if (cmd == "shot" && w.size() == 2) {
        std::string error;
        if (!plat::SavePng(backend.Back(), w[1], &error)) std::printf("error: %s\n", error.c_str());
      } else if (cmd == "touch" && w.size() == 3) {
        backend.mouseX = std::atoi(w[1].c_str());
        backend.mouseY = std::atoi(w[2].c_str());
        backend.mouseDown = true;
      } else if (cmd == "release" && w.size() == 1) {
        backend.mouseDown = false;
      } else if (cmd == "load" && w.size() == 1) {
        ShowLoadingAndLoad();
      } else if (const reg::Command* c = reg::FindCommand(cmd)) {
        bool ok = true;
        std::string out = (*c)(std::vector<std::string>(w.begin() + 1, w.end()), ok);
        if (!ok) std::printf("error: %s\n", out.c_str());
        else if (!out.empty()) std::printf("%s\n", out.c_str());
      } else {
        std::printf("error: unknown command '%s' (%s)\n", line.c_str(), CommandList().c_str());
      }
    } catch (const FatalStop& stop) {
      // The red screen and the log have it, as on the cabinet; the runner goes on without ticks.
      std::printf("fatal: %s\n", stop.message.c_str());
    }
    std::fflush(stdout);
  }
  form.FormClose();
  plat::SetBackend(nullptr);
  return 0;
}
