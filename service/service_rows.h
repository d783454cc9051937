// The rows of the twelve service pages: label, value drawn, pen, the condition under which START
// acts and what it does, as one table read by the page state and by the page drawing.
#pragma once
#include <cstdint>
#include <span>
#include <string>

// How a row's label and value are drawn.
enum class TRowPen : uint8_t {
  Green,           // always green
  Grey,            // always grey: START does nothing useful here
  GreyUnlessActs,  // green while its condition holds, else grey
  RedUnlessActs,   // red while its condition holds, else grey
};

struct TServiceRow {
  const char* label;
  std::string (*value)();  // text at x 330; null draws none (the page draws it itself)
  bool (*acts)();          // START acts only while this holds; null: always
  void (*start)();         // what START does; null: nothing
  TRowPen pen;
};

// The rows of a page; empty for the statistics and for the installed games, which are drawn
// and handled from the list of installed games.
std::span<const TServiceRow> ServicePageRows(int32_t page);
// START on the current page and row, under the row's condition. False when the page has no such
// row (the caller stops the machine).
bool ServiceRowStart(int32_t page, int32_t row);
// The row's condition holds now.
bool ServiceRowActs(const TServiceRow& row);

// The titles of the pages and the x at which each is drawn.
struct TServicePageTitle {
  const char* title;
  int32_t x;
};
extern const TServicePageTitle kServicePageTitles[12];
