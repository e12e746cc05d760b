#pragma once
// DataRow: one row of a data table, read by column header. A cell is a 32-bit float when it read
// as a number, else its text. Asking for a cell the row lacks is the reader's own failure: Float,
// Int, Double and Text throw std::out_of_range, which ends the calling hook with a logged error;
// Has and Find ask without failing.
#include <optional>
#include <string>
#include <string_view>

class DataTable;

class DataRow {
public:
    DataRow(const DataTable& table, int row) : m_table(&table), m_row(row) {}

    [[nodiscard]] int Index() const { return m_row; }
    [[nodiscard]] bool Has(std::string_view header) const;
    [[nodiscard]] bool IsNumber(std::string_view header) const;
    // The number under header; empty when absent or text.
    [[nodiscard]] std::optional<float> Find(std::string_view header) const;

    [[nodiscard]] float Float(std::string_view header) const;
    [[nodiscard]] double Double(std::string_view header) const { return Float(header); }
    // Cut towards zero, as a cast of the float would.
    [[nodiscard]] int Int(std::string_view header) const;
    // The cell as text; a number cell gives its shortest decimal form.
    [[nodiscard]] std::string Text(std::string_view header) const;

private:
    const DataTable* m_table;
    int m_row;
};
