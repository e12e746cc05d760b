/*
 * Reads cells through the table the row points at, looking the column up by header on each call.
 * Float and Int are built on Find, while Text handles both kinds of cell itself. The table must
 * outlive the row.
 */
#include "state/DataRow.hpp"

#include "engine/Log.hpp"
#include "state/DataTable.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

bool DataRow::Has(std::string_view header) const {
    return m_table->ColumnOf(header, m_row) >= 0;
}

bool DataRow::IsNumber(std::string_view header) const {
    return Find(header).has_value();
}

std::optional<float> DataRow::Find(std::string_view header) const {
    const int column = m_table->ColumnOf(header, m_row);
    // An unknown header gives a negative column, which is passed on unchecked: KindAt has to
    // accept it.
    if (m_table->KindAt(column, m_row) != DataTable::CellKind::Number) return std::nullopt;
    return m_table->NumberAt(column, m_row);
}

float DataRow::Float(std::string_view header) const {
    if (const auto value = Find(header)) return *value;
    throw std::out_of_range(engine::Log::Format("data table: row {} has no number under \"{}\"", m_row, header));
}

int DataRow::Int(std::string_view header) const {
    const float value = Float(header);
    // The negated test also catches NaN, which fails every comparison; casting NaN or an
    // out-of-range float to int is undefined.
    if (!(value > static_cast<float>(std::numeric_limits<int>::min())))
        return std::isnan(value) ? 0 : std::numeric_limits<int>::min();
    // As a float the int maximum rounds up to 2147483648, so anything below it fits.
    if (!(value < static_cast<float>(std::numeric_limits<int>::max()))) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

std::string DataRow::Text(std::string_view header) const {
    const int column = m_table->ColumnOf(header, m_row);
    switch (m_table->KindAt(column, m_row)) {
        case DataTable::CellKind::Text:
            return std::string(m_table->TextAt(column, m_row));
        case DataTable::CellKind::Number: {
            char buffer[32];
            // Shortest may mean exponent form: 100000 comes back as 1e+05.
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, m_table->NumberAt(column, m_row));
            return std::string(buffer, result.ptr);
        }
        case DataTable::CellKind::Absent:
            break;
    }
    throw std::out_of_range(engine::Log::Format("data table: row {} has no cell under \"{}\"", m_row, header));
}
