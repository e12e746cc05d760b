#include "state/DataTable.hpp"

#include <utility>

DataTable::DataTable(std::vector<std::string> headers) : m_headers(std::move(headers)) {
    m_columns.resize(m_headers.size());
    for (int i = 0; i < static_cast<int>(m_headers.size()); ++i)
        m_positions[m_headers[static_cast<size_t>(i)]].push_back(i);
}

int DataTable::ColumnOf(std::string_view header, int row) const {
    if (row < 0 || row >= m_rows) return -1;
    const auto it = m_positions.find(header);
    if (it == m_positions.end()) return -1;
    for (auto position = it->second.rbegin(); position != it->second.rend(); ++position)
        if (KindAt(*position, row) != CellKind::Absent) return *position;
    return -1;
}

DataTable::CellKind DataTable::KindAt(int column, int row) const {
    if (column < 0 || column >= static_cast<int>(m_columns.size()) || row < 0 || row >= m_rows) return CellKind::Absent;
    return m_columns[static_cast<size_t>(column)].Kinds[static_cast<size_t>(row)];
}

float DataTable::NumberAt(int column, int row) const {
    if (KindAt(column, row) != CellKind::Number) return 0.0f;
    return m_columns[static_cast<size_t>(column)].Numbers[static_cast<size_t>(row)];
}

std::string_view DataTable::TextAt(int column, int row) const {
    if (KindAt(column, row) != CellKind::Text) return {};
    const auto& texts = m_columns[static_cast<size_t>(column)].Texts;
    const auto it = texts.find(row);
    return it == texts.end() ? std::string_view{} : std::string_view(it->second);
}

void DataTable::ReserveRows(int rows) {
    for (Column& column : m_columns) {
        column.Numbers.reserve(static_cast<size_t>(rows));
        column.Kinds.reserve(static_cast<size_t>(rows));
    }
}

void DataTable::AddRow() {
    for (Column& column : m_columns) {
        column.Numbers.push_back(0.0f);
        column.Kinds.push_back(CellKind::Absent);
    }
    ++m_rows;
}

void DataTable::SetNumber(int column, float value) {
    if (m_rows == 0 || column < 0 || column >= static_cast<int>(m_columns.size())) return;
    Column& cells = m_columns[static_cast<size_t>(column)];
    cells.Numbers.back() = value;
    cells.Kinds.back() = CellKind::Number;
}

void DataTable::SetText(int column, std::string text) {
    if (m_rows == 0 || column < 0 || column >= static_cast<int>(m_columns.size())) return;
    Column& cells = m_columns[static_cast<size_t>(column)];
    cells.Kinds.back() = CellKind::Text;
    cells.Texts[m_rows - 1] = std::move(text);
}
