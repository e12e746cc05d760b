#pragma once
// CSVReader: reads a CSV text resource of the data tables into a DataTable. Line breaks are CR LF,
// LF CR, LF or CR; a comma splits cells only outside double quotes (followed by an even number of
// quotes up to the end of the line); quotes around a cell and backslashes in it are dropped; a cell
// that reads as a decimal number becomes a 32-bit float; a line whose first cell is empty is no row.
#include "state/DataTable.hpp"

#include <string_view>

class CSVReader {
public:
    static constexpr std::string_view LINE_SPLIT_RE = "\r\n|\n\r|\n|\r";
    static constexpr std::string_view SPLIT_RE = R"(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))";
    static constexpr std::string_view TRIM_CHARS = "\"";

    // The resource "<name>.csv" from the game's table folder; an empty table when it is missing.
    [[nodiscard]] static DataTable Read(std::string_view resource);

    [[nodiscard]] static DataTable Parse(std::string_view text);
};
