#pragma once
// DataTable: one read-only data table, rows numbered from 0, stored by column so that large tables
// load fast and stay small. Rows are read through DataRow; CSVReader builds tables.
#include "state/DataRow.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class DataTable {
public:
    enum class CellKind : uint8_t { Absent, Number, Text };

    DataTable() = default;
    explicit DataTable(std::vector<std::string> headers);

    [[nodiscard]] int Count() const { return m_rows; }
    [[nodiscard]] bool Empty() const { return m_rows == 0; }
    // A row past either end reads as a row without cells.
    [[nodiscard]] DataRow operator[](int row) const { return DataRow(*this, row); }
    [[nodiscard]] const std::vector<std::string>& Headers() const { return m_headers; }

    // Column position of header in row, -1 when the row has no cell under it. Where a header occurs
    // twice, the later cell wins.
    [[nodiscard]] int ColumnOf(std::string_view header, int row) const;
    [[nodiscard]] CellKind KindAt(int column, int row) const;
    [[nodiscard]] float NumberAt(int column, int row) const;
    [[nodiscard]] std::string_view TextAt(int column, int row) const;

    // Building, one row at a time: AddRow, then the cells of that row.
    void ReserveRows(int rows);
    void AddRow();
    void SetNumber(int column, float value);
    void SetText(int column, std::string text);

private:
    struct Column {
        std::vector<float> Numbers;
        std::vector<CellKind> Kinds;
        std::unordered_map<int, std::string> Texts;  // by row; text cells are few
    };
    struct HeaderHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    std::vector<std::string> m_headers;
    std::unordered_map<std::string, std::vector<int>, HeaderHash, std::equal_to<>> m_positions;  // ascending
    std::vector<Column> m_columns;
    int m_rows = 0;
};
