// The asset manifests: one text file per output file, listing every picture and sound by index.
// The format is told in assets/README.md.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "assets/gen/art.h"

namespace gen {

struct Item {
  int first = 0, last = 0;                  // index range (one picture: first == last)
  std::string kind;                         // what it shows
  int w = 0, h = 0;                         // size in pixels
  std::map<std::string, std::string> opts;  // key=value options
  std::string text;                         // the quoted text, if any
  std::string name;                         // name= : the constant the pack's header gives it
  int line = 0;                             // manifest line, for messages
  std::string Opt(const std::string& k, const std::string& def = "") const {
    auto it = opts.find(k);
    return it == opts.end() ? def : it->second;
  }
  double Num(const std::string& k, double def) const {
    auto it = opts.find(k);
    return it == opts.end() ? def : std::stod(it->second);
  }
};

struct SymbolDef {
  std::string shape;
  Rgb colour;
  std::string label;  // banner text; empty for none
  bool set = false;
};

struct Manifest {
  std::string path;
  std::string title;         // game title (or "COMMON")
  int game = -1;             // game index, -1 for the common pictures
  std::string file;          // output file name
  std::string form;          // packed, plain or pictures
  Theme theme;
  int symbolW = 0, symbolH = 0;
  bool symbolsOpaque = false;
  // The rows of a symbol picture its label keeps to: the part of a cell that stays readable in
  // every row of the reels (the drums squeeze the top and bottom edges). 0,0: the whole cell.
  int labelTop = 0, labelBottom = 0;
  SymbolDef symbols[13];
  std::vector<Item> pictures;
  std::vector<Item> sounds;
  int soundCount = 0;
};

// Reads one manifest; false with a message naming the line on any error.
bool ReadManifest(const std::string& path, Manifest& m, std::string& error);

// The header of named constants of a manifest's pack: one constant per picture or run of
// pictures and per sound given a name=, in the namespace STEM_art (STEM the manifest's file
// name without .txt). False with a message naming the line on a bad or repeated name.
bool NamesHeader(const Manifest& m, const std::string& stem, std::string& header, std::string& error);

}  // namespace gen
