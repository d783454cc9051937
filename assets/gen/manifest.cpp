/*
 * Turns the text of an asset manifest into a filled Manifest, and that into the source of a C++
 * header. ReadManifest takes the text line by line: Words splits a line, the first word picks the
 * branch, and Range and Size check the number fields. Pictures and sounds become Item records that
 * keep their line number, so that NamesHeader, which runs on a Manifest already read, can still
 * point at the right line. Both report failure by returning false with the reason in error.
 */
#include "assets/gen/manifest.h"

#include <cctype>

#include <fstream>
#include <sstream>

namespace gen {
namespace {

// Splits a line into words; a double-quoted run is one word (without its quotes).
bool Words(const std::string& line, std::vector<std::string>& out, std::string& quoted,
           bool& hasQuoted) {
  // quoted is not cleared here, so it means something only when hasQuoted comes back true.
  out.clear();
  hasQuoted = false;
  size_t i = 0;
  while (i < line.size()) {
    // "# " (or a lone "#") starts a comment; "#RRGGBB" is a colour.
    if (line[i] == '#' && (i + 1 == line.size() || isspace(static_cast<unsigned char>(line[i + 1])))) break;
    if (isspace(static_cast<unsigned char>(line[i]))) {
      ++i;
      continue;
    }
    if (line[i] == '"') {
      const size_t end = line.find('"', i + 1);
      if (end == std::string::npos) return false;
      // The quoted text goes to quoted and not to out, so the word counts tested in ReadManifest
      // leave it out. A second quoted run on the line replaces the first.
      quoted = line.substr(i + 1, end - i - 1);
      hasQuoted = true;
      i = end + 1;
      continue;
    }
    // A word runs to the next space, so a # or a quote inside it is an ordinary character:
    // colour=#ff0000 stays whole.
    size_t j = i;
    while (j < line.size() && !isspace(static_cast<unsigned char>(line[j]))) ++j;
    out.push_back(line.substr(i, j - i));
    i = j;
  }
  return true;
}

bool Range(const std::string& s, int& a, int& b) {
  // "3-7" gives 3 and 7, and "5" gives 5 and 5. In "-5" the dash is at 0, so the first part is
  // empty, stoi throws and the result is false.
  const size_t dash = s.find('-');
  try {
    a = std::stoi(s.substr(0, dash));
    b = dash == std::string::npos ? a : std::stoi(s.substr(dash + 1));
  } catch (...) {
    return false;
  }
  return a >= 0 && b >= a && b < 4096;
}

bool Size(const std::string& s, int& w, int& h) {
  const size_t x = s.find('x');
  if (x == std::string::npos) return false;
  try {
    w = std::stoi(s.substr(0, x));
    h = std::stoi(s.substr(x + 1));
  } catch (...) {
    return false;
  }
  return w > 0 && h > 0 && w <= 2048 && h <= 2048;
}

}  // namespace

// m is filled in place and not reset first, so after a failure it may hold the lines read up to
// that point.
bool ReadManifest(const std::string& path, Manifest& m, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = path + ": cannot open";
    return false;
  }
  m.path = path;
  std::string line;
  int n = 0;
  // n is captured by reference, so the message carries the line being read at the time of the
  // call. Returning false lets a branch report and leave in one statement.
  auto fail = [&](const std::string& why) {
    error = path + ":" + std::to_string(n) + ": " + why;
    return false;
  };
  while (std::getline(in, line)) {
    // Blank and comment lines are counted too, which keeps n equal to the line number in the file.
    ++n;
    std::vector<std::string> w;
    std::string quoted;
    bool hasQuoted;
    if (!Words(line, w, quoted, hasQuoted)) return fail("unclosed quote");
    if (w.empty()) continue;
    const std::string& k = w[0];
    if (k == "game") {
      if (w.size() != 3) return fail("game INDEX TITLE");
      m.game = std::stoi(w[1]);
      m.title = w[2];
    } else if (k == "common") {
      m.title = "COMMON";
    } else if (k == "file") {
      if (w.size() != 3 || (w[2] != "packed" && w[2] != "plain" && w[2] != "pictures"))
        return fail("file NAME packed|plain|pictures");
      m.file = w[1];
      m.form = w[2];
    } else if (k == "colour") {
      if (w.size() != 3) return fail("colour NAME #RRGGBB");
      m.theme.colours[w[1]] = ParseColour(w[2]);
    } else if (k == "motif") {
      if (w.size() != 2) return fail("motif NAME");
      m.theme.motif = w[1];
    } else if (k == "symbolsize") {
      if (w.size() != 3 || !Size(w[1], m.symbolW, m.symbolH)) return fail("symbolsize WxH opaque|keyed");
      m.symbolsOpaque = w[2] == "opaque";
    } else if (k == "labelband") {
      if (w.size() != 3) return fail("labelband TOP BOTTOM");
      m.labelTop = std::stoi(w[1]);
      m.labelBottom = std::stoi(w[2]);
      // An empty band is refused, so a given band can't be mistaken for the default 0,0, which
      // stands for the whole cell.
      if (m.labelTop < 0 || m.labelBottom <= m.labelTop) return fail("labelband TOP BOTTOM with TOP < BOTTOM");
    } else if (k == "symbol") {
      if (w.size() != 4) return fail("symbol N SHAPE #RRGGBB [\"label\"]");
      const int i = std::stoi(w[1]);
      // m.symbols has 13 entries; this check must come before i is used as an index.
      if (i < 0 || i > 12) return fail("symbols are 0 to 12");
      if (!HasShape(w[2])) return fail("unknown shape " + w[2]);
      m.symbols[i] = {w[2], ParseColour(w[3]), hasQuoted ? quoted : "", true};
    } else if (k == "pic" || k == "font" || k == "denoms" || k == "sound") {
      Item it;
      it.line = n;
      size_t next = 1;
      if (w.size() < 3 || !Range(w[1], it.first, it.last)) return fail("bad index or range");
      // pic and sound name their kind in the third word, while font and denoms are their own kind.
      // In "pic 10-12 object 64x48 shape=can" the size is therefore w[3] and the options start at
      // w[4]; in "font 20 16x24" the size is w[2].
      it.kind = k == "pic" || k == "sound" ? w[2] : k;
      next = k == "pic" || k == "sound" ? 3 : 2;
      if (k != "sound") {
        if (w.size() <= next || !Size(w[next], it.w, it.h)) return fail("bad size, WxH expected");
        ++next;
      }
      for (; next < w.size(); ++next) {
        // The split is at the first =, so a value may itself contain one. A repeated key keeps its
        // last value.
        const size_t eq = w[next].find('=');
        if (eq == std::string::npos) return fail("option " + w[next] + " is not key=value");
        it.opts[w[next].substr(0, eq)] = w[next].substr(eq + 1);
      }
      if (hasQuoted) it.text = quoted;
      // The name is moved out of opts, leaving there only the other options. It must be copied
      // before the erase, which invalidates the iterator.
      if (auto name = it.opts.find("name"); name != it.opts.end()) {
        it.name = name->second;
        it.opts.erase(name);
      }
      // A font covers ten indexes whatever range was given: first 20 makes last 29. A denoms run
      // takes its length from count=, so first 40 with the default 7 ends at 46.
      if (k == "font") it.last = it.first + 9;
      if (k == "denoms") it.last = it.first + int(it.Num("count", 7)) - 1;
      (k == "sound" ? m.sounds : m.pictures).push_back(it);
    } else if (k == "linebuttons") {
      // The 64 pictures of a line-button set: three pairs of side panels, then the markers of
      // the 9-, 15- and 25-line modes.
      int f, last, lw, rw, mw, mh, h;
      // Size is reused here for a pair of widths: lw and rw are the left and right panel widths,
      // and the panels' height is set separately below.
      if (w.size() < 4 || !Range(w[1], f, last) || !Size(w[2], lw, rw) || !Size(w[3], mw, mh))
        return fail("linebuttons FIRST LEFTxRIGHT MARKERWxMARKERH [left.KEY=VALUE] [right.KEY=VALUE]");
      // left.KEY=VALUE and right.KEY=VALUE: options of the left or right side panels.
      std::map<std::string, std::string> sideOpts[2];
      for (size_t i = 4; i < w.size(); ++i) {
        const size_t dot = w[i].find('.'), eq = w[i].find('=');
        const std::string side = dot == std::string::npos ? "" : w[i].substr(0, dot);
        // eq < dot catches a dot that belongs to the value, as in colour=a.b.
        if (eq == std::string::npos || eq < dot || (side != "left" && side != "right"))
          return fail("linebuttons option " + w[i] + " is not left.KEY=VALUE or right.KEY=VALUE");
        sideOpts[side == "left" ? 0 : 1][w[i].substr(dot + 1, eq - dot - 1)] = w[i].substr(eq + 1);
      }
      h = 480;
      const char* modes[3] = {"9 LINES", "15 LINES", "25 LINES"};
      // a and b are offsets from the first index of the set.
      auto add = [&](int a, int b, const char* kind, int iw, int ih, const char* side, int from,
                     const std::string& text) {
        Item it;
        it.line = n;
        it.first = f + a;
        it.last = f + b;
        it.kind = kind;
        it.w = iw;
        it.h = ih;
        it.opts["side"] = side;
        it.opts["from"] = std::to_string(from);
        it.text = text;
        m.pictures.push_back(it);
      };
      for (int i = 0; i < 3; ++i) {
        add(2 * i, 2 * i, "sidepanel", lw, h, "left", 1, modes[i]);
        // insert keeps keys that are already there, so left.side= or left.from= can't replace what
        // add has set. back() is the panel just added, so this must directly follow its add.
        m.pictures.back().opts.insert(sideOpts[0].begin(), sideOpts[0].end());
        add(2 * i + 1, 2 * i + 1, "sidepanel", rw, h, "right", 1, modes[i]);
        m.pictures.back().opts.insert(sideOpts[1].begin(), sideOpts[1].end());
      }
      // The markers follow the six panels without a gap: 9 + 9, then 9 + 6, then 13 + 12, which
      // ends at offset 63. In the last two modes the right side's from carries on after the left
      // side, at 10 and 14; in the first both sides start at 1.
      add(6, 14, "marker", mw, mh, "left", 1, "");
      add(15, 23, "marker", mw, mh, "right", 1, "");
      add(24, 32, "marker", mw, mh, "left", 1, "");
      add(33, 38, "marker", mw, mh, "right", 10, "");
      add(39, 51, "marker", mw, mh, "left", 1, "");
      add(52, 63, "marker", mw, mh, "right", 14, "");
    } else if (k == "soundcount") {
      if (w.size() != 2) return fail("soundcount N");
      m.soundCount = std::stoi(w[1]);
    } else {
      return fail("unknown keyword " + k);
    }
  }
  if (m.file.empty()) {
    error = path + ": no file line";
    return false;
  }
  return true;
}

namespace {

bool ValidName(const std::string& name) {
  // The empty test must come first, as name[0] is read next. The casts matter because the
  // character tests are undefined for negative char values.
  if (name.empty() || !std::isupper(static_cast<unsigned char>(name[0]))) return false;
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

bool NamesHeader(const Manifest& m, const std::string& stem, std::string& header, std::string& error) {
  // One map serves pictures and sounds alike, so a name can't be shared between them.
  std::map<std::string, int> lines;
  std::string body;
  auto add = [&](const Item& it, const char* what) {
    if (it.name.empty()) return true;
    if (!ValidName(it.name)) {
      error = m.path + ":" + std::to_string(it.line) + ": name=" + it.name +
              " is not a name (a capital letter, then letters and digits)";
      return false;
    }
    // emplace leaves an existing entry alone, so at->second is the line where the name was first
    // given.
    if (auto [at, fresh] = lines.emplace(it.name, it.line); !fresh) {
      error = m.path + ":" + std::to_string(it.line) + ": name " + it.name + " already given on line " +
              std::to_string(at->second);
      return false;
    }
    // A picture run 10 to 12 with name=Chest gives kChest = 10 and kChestCount = 3; a single
    // picture gets no Count constant.
    body += "inline constexpr int32_t k" + it.name + " = " + std::to_string(it.first) + ";";
    if (it.last > it.first) {
      body += "  // " + std::string(what) + "s " + std::to_string(it.first) + " to " + std::to_string(it.last) + "\n";
      body += "inline constexpr int32_t k" + it.name + "Count = " + std::to_string(it.last - it.first + 1) + ";";
    } else {
      body += "  // " + std::string(what);
    }
    body += "\n";
    return true;
  };
  for (const Item& it : m.pictures)
    if (!add(it, "picture")) return false;
  for (const Item& it : m.sounds)
    if (!add(it, "sound")) return false;
  // header is assigned only after every item has passed, so a failure leaves the caller's string
  // as it was.
  header = "// Written by assetgen from assets/manifests/" + stem + ".txt: the named pictures and sounds of\n// " +
           m.file + ".\n#pragma once\n#include <cstdint>\n\nnamespace " + stem + "_art {\n\n" + body +
           "\n}  // namespace " + stem + "_art\n";
  return true;
}

}  // namespace gen
