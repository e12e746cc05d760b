/*
 * Turns CSV text into a DataTable: NextLine cuts off a line, SplitCells cuts it into views,
 * TrimCell cleans each cell and ReadNumber decides whether it is stored as a number or as text.
 * The first line names the columns and later cells are matched to it by position. The views point
 * into the caller's text or the scratch string, so both must outlive the use of a cell.
 */
#include "state/CSVReader.hpp"

#include "engine/Log.hpp"
#include "engine/services/Files.hpp"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <string>
#include <vector>

namespace {
constexpr std::string_view kTableFolder = "tables";  // under the asset folder
constexpr std::string_view kTableExtension = ".csv";

// Next line of text from at; at moves past the line break (CR LF, LF CR, LF or CR).
std::string_view NextLine(std::string_view text, size_t& at) {
    const size_t start = at;
    while (at < text.size() && text[at] != '\n' && text[at] != '\r') ++at;
    const std::string_view line = text.substr(start, at - start);
    if (at < text.size()) {
        const char first = text[at++];
        // The second character belongs to the same break only if it differs: CR LF is one break,
        // while LF LF is two with an empty line between.
        if (at < text.size() && (text[at] == '\n' || text[at] == '\r') && text[at] != first) ++at;
    }
    return line;
}

// Cells split at commas outside double quotes: a comma counts when an even number of quotes follows.
void SplitCells(std::string_view line, std::vector<std::string_view>& cells) {
    cells.clear();
    // Counting the quotes first tells the single pass below how many still follow. In 5,"1,234"
    // two follow the first comma, so it splits; one follows the second, so 1,234 stays whole.
    size_t quotesLeft = 0;
    for (const char c : line) quotesLeft += c == '"';
    size_t start = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            --quotesLeft;
        else if (line[i] == ',' && quotesLeft % 2 == 0) {
            cells.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    // The rest after the last comma is a cell too, so an empty line gives one empty cell.
    cells.push_back(line.substr(start));
}

// Unlike std::isdigit, this depends on no locale and accepts a negative char.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

// A decimal number: optional sign, digits with optional thousands commas, optional point and
// exponent, spaces around. Only numbers a float can hold count.
bool ReadNumber(std::string_view cell, float& value) {
    while (!cell.empty() && IsSpace(cell.front())) cell.remove_prefix(1);
    while (!cell.empty() && IsSpace(cell.back())) cell.remove_suffix(1);
    if (cell.empty()) return false;

    // Plain small integers are by far the most common cells and are exact as floats.
    if (cell.size() <= 7) {
        // Seven digits reach at most 9999999, which is below 2^24, so the int cannot overflow and
        // the float is exact.
        int whole = 0;
        bool digitsOnly = true;
        for (const char c : cell) {
            if (!IsDigit(c)) {
                digitsOnly = false;
                break;
            }
            whole = whole * 10 + (c - '0');
        }
        if (digitsOnly) {
            value = static_cast<float>(whole);
            return true;
        }
    }

    // Plain decimal text needs no cleaning: hand it to the parser as it stands.
    if (IsDigit(cell.front()) || cell.front() == '-' || cell.front() == '.') {
        bool plain = true;
        for (const char c : cell)
            plain = plain && (IsDigit(c) || c == '.' || c == 'e' || c == 'E' || c == '-' || c == '+');
        if (plain) {
            // The parser may stop early, as on 1-2, or run out of range, as on 1e99. The cell then
            // goes through the scan below, which turns it down as well.
            const auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
            if (ec == std::errc{} && end == cell.data() + cell.size()) return true;
        }
    }

    // Rebuilds what from_chars does not take, a leading plus and thousands commas: +1,234.5
    // becomes 1234.5.
    char clean[128];
    size_t length = 0;
    size_t i = 0;
    const auto put = [&](char c) {
        // Characters that do not fit are dropped, which leaves length at 128; the check before the
        // final parse then rejects the cell.
        if (length < sizeof clean) clean[length++] = c;
    };
    if (cell[i] == '+' || cell[i] == '-') {
        if (cell[i] == '-') put('-');
        ++i;
    }
    size_t digits = 0;
    if (i < cell.size() && IsDigit(cell[i])) {
        while (i < cell.size() && (IsDigit(cell[i]) || cell[i] == ',')) {
            if (cell[i] != ',') put(cell[i]), ++digits;
            ++i;
        }
    }
    if (i < cell.size() && cell[i] == '.') {
        put('.');
        ++i;
        while (i < cell.size() && IsDigit(cell[i])) put(cell[i++]), ++digits;
    }
    // A word, a lone sign or a lone point has no digits and stays text.
    if (digits == 0) return false;
    if (i < cell.size() && (cell[i] == 'e' || cell[i] == 'E')) {
        put('e');
        ++i;
        if (i < cell.size() && (cell[i] == '+' || cell[i] == '-')) put(cell[i++]);
        size_t exponentDigits = 0;
        while (i < cell.size() && IsDigit(cell[i])) put(cell[i++]), ++exponentDigits;
        if (exponentDigits == 0) return false;
    }
    if (i != cell.size() || length >= sizeof clean) return false;
    const auto [end, ec] = std::from_chars(clean, clean + length, value);
    return ec == std::errc{} && end == clean + length;
}

// Quotes around the cell go, then every backslash in it.
std::string_view TrimCell(std::string_view cell, std::string& scratch) {
    while (!cell.empty() && cell.front() == '"') cell.remove_prefix(1);
    while (!cell.empty() && cell.back() == '"') cell.remove_suffix(1);
    // Without a backslash the result is a view of the input; otherwise it lives in scratch and
    // holds only until the next call.
    if (cell.find('\\') == std::string_view::npos) return cell;
    scratch.clear();
    for (const char c : cell)
        if (c != '\\') scratch += c;
    return scratch;
}

const engine::Files& TableFiles() {
    static const engine::Files files(std::filesystem::path(VELMIRE_ASSET_DIR) / kTableFolder);
    return files;
}
}  // namespace

DataTable CSVReader::Read(std::string_view resource) {
    const auto text = TableFiles().Read(std::string(resource) + std::string(kTableExtension));
    if (!text) {
        engine::Log::Error("data table: resource \"{}\" is missing", resource);
        return {};
    }
    return Parse(*text);
}

DataTable CSVReader::Parse(std::string_view text) {
    size_t at = 0;
    const std::string_view headerLine = NextLine(text, at);
    if (at == headerLine.size()) return {};  // no line break: at most one line

    std::vector<std::string_view> cells;
    SplitCells(headerLine, cells);
    DataTable table(std::vector<std::string>(cells.begin(), cells.end()));
    table.ReserveRows(static_cast<int>(std::count(text.begin() + static_cast<std::ptrdiff_t>(at), text.end(), '\n')) +
                      1);
    // Kept now, because cells is refilled for each line below.
    const size_t headerCount = cells.size();

    std::string scratch;
    bool more = true;
    while (more) {
        // Tested before the line is read, so one last pass runs at the end of the text; it gets an
        // empty line, which is skipped.
        more = at < text.size();
        const std::string_view line = NextLine(text, at);
        SplitCells(line, cells);
        // The cell is tested untrimmed: a first cell of just two quotes still makes a row.
        if (cells.empty() || cells.front().empty()) continue;
        table.AddRow();
        // Cells beyond the header are dropped; a short line leaves its last columns unset.
        const size_t count = std::min(headerCount, cells.size());
        for (size_t j = 0; j < count; ++j) {
            const std::string_view cell = TrimCell(cells[j], scratch);
            float number = 0;
            if (ReadNumber(cell, number))
                table.SetNumber(static_cast<int>(j), number);
            else
                table.SetText(static_cast<int>(j), std::string(cell));
        }
    }
    return table;
}
