#pragma once
// TableGenerator: every CSV data table of the game, computed from the curves in TableGenerator.cpp.
// It knows nothing of the game's code; the game reads the files it writes.
#include <string>
#include <vector>

struct GeneratedTable {
    std::string Resource;  // file name without ".csv"
    std::string Text;
};

class TableGenerator {
public:
    [[nodiscard]] static std::vector<GeneratedTable> All();
};
