#pragma once
// The message of a reference window whose data file is there but can't be
// read (damaged, or without its table): it names the file; the window then
// closes.
#include <QString>

class DataFileProblem {
public:
    static void report(const QString& fileName, const QString& detail);
};
