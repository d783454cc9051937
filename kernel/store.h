// The persistent store: money counters, settings words and key serials across power-off,
// in the SQLite database "selvaris.db" in the working directory.
#pragma once
#include <cstdint>
#include <string>

// Opens the store at start-up; on failure the start-up stops on the fatal-error screen.
void StoreOpen(const std::string& path = "selvaris.db");
void StoreClose();

// The money counters in, out, credit and prize as last saved; a damaged store stops the machine.
void StoreReadCounters(uint32_t (&values)[4]);
// The money counters in, out, credit and prize in one transaction; skipped when unchanged.
void StoreWriteCounters(const uint32_t (&values)[4]);
// Called after every save of the counters that reached the store, with in, out, credit and
// prize as committed; null watches nothing. Lets a check see every commit, not only the last.
using TCounterCommitWatch = void (*)(const uint32_t (&committed)[4]);
void StoreWatchCounterCommits(TCounterCommitWatch watch);
void StoreBeginSettings();
void StoreWriteSettingsWord(uint32_t index, uint16_t value);
void StoreKeySerial(uint32_t slot, uint64_t serial);

// Programmed key serials (0 where a slot has never been programmed); false when the store is not open.
bool StoreReadKeySerials(uint64_t serials[3]);
// Settings words last handed over (index -> value), for the service mode and tests.
bool StoreReadSettingsWord(uint32_t index, uint16_t& value);
