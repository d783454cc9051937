// The log: a text file "selvaris.log" in the working directory, appended line by line.
#pragma once
#include <string>

void LogAdd(const std::string& line);  // one line; never fails
void LogState();                       // records that the current state was entered
void LogOpen();                        // opens the file now rather than at the first line
void LogClose();
