/*
 * Pins down how CSV text becomes a DataTable and how its cells may be read. The parsing rules are
 * a table of cases: Parse reads the text, and Dump flattens the result into one string per row for
 * comparison. The later tests cover DataRow, where Has and Find report a missing cell and the
 * typed getters throw.
 */
#include "state/CSVReader.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Rows of a table as "header=value" lines (numbers marked with #), for easy comparison.
std::vector<std::string> Dump(const DataTable& table) {
    std::vector<std::string> rows;
    for (int r = 0; r < table.Count(); ++r) {
        std::string line;
        std::vector<std::string> seen;
        for (const std::string& header : table.Headers()) {
            const DataRow row = table[r];
            // A header can occur twice while the row holds one cell for that name. Without the
            // seen list, "a,a" over "1,2" would come out as "a=#2;a=#2;" and not "a=#2;".
            if (!row.Has(header) || std::find(seen.begin(), seen.end(), header) != seen.end()) continue;
            seen.push_back(header);
            // The # mark tells the number 1 from the text "1", which would otherwise look alike.
            line += header + "=" + (row.IsNumber(header) ? "#" : "") + row.Text(header) + ";";
        }
        rows.push_back(line);
    }
    return rows;
}

// Rule states the rule under test and is also the message shown on failure. Rows holds one Dump
// line for each expected row.
struct CsvCase {
    const char* Rule;
    std::string Text;
    std::vector<std::string> Rows;
};

TEST(CSVReader, ReadsRowsAsTheRulesSay) {
    // Some cases hang on order. In "1\n\r2" the two characters count as one break, so no blank
    // line arises. In "\"1,234.5\"" the quotes first keep the comma from splitting the cell, and
    // only then is the comma dropped from the number.
    const CsvCase cases[] = {
        {"a trailing line break adds no row", "a,b\n1,2\n", {"a=#1;b=#2;"}},
        {"a line whose first cell is empty is no row", "a,b\n1,x\n,skipped\n3,y", {"a=#1;b=x;", "a=#3;b=y;"}},
        {"a blank line is no row", "a\n1\n\n2", {"a=#1;", "a=#2;"}},
        {"CR LF, LF CR, LF and CR all break lines", "a\r\n1\n\r2\n3\r4", {"a=#1;", "a=#2;", "a=#3;", "a=#4;"}},
        {"LF CR LF is a break and then a blank line", "a\n\r\n1", {"a=#1;"}},
        {"a comma between quotes stays in its cell", "a,b\n\"x,y\",2", {"a=x,y;b=#2;"}},
        {"quotes around a cell go, quotes inside stay", "a\n\"\"abc\"\"", {"a=abc;"}},
        {"backslashes anywhere go", "a\nc:\\\\dir\\x", {"a=c:dirx;"}},
        {"numbers become floats", "a,b,c,d\n1.5,-2,+3e2,.5", {"a=#1.5;b=#-2;c=#300;d=#0.5;"}},
        {"thousands commas and spaces around a number", "a,b\n\"1,234.5\", 7 ", {"a=#1234.5;b=#7;"}},
        {"what is not a number stays text", "a,b,c,d\n1e,abc,1.2.3,- 1", {"a=1e;b=abc;c=1.2.3;d=- 1;"}},
        {"a number too large for a float stays text", "a\n1e39", {"a=1e39;"}},
        {"cells past the headers are dropped", "a\n1,2,3", {"a=#1;"}},
        {"headers past the cells are absent", "a,b,c\n1", {"a=#1;"}},
        {"a header twice keeps the later cell", "a,a\n1,2\n3", {"a=#2;", "a=#3;"}},
        {"headers are used exactly as split", "\"a\",b\n1,2", {"\"a\"=#1;b=#2;"}},
        {"a header line alone is an empty table", "a,b", {}},
        {"an empty text is an empty table", "", {}},
    };
    for (const CsvCase& c : cases) {
        const DataTable table = CSVReader::Parse(c.Text);

        EXPECT_EQ(Dump(table), c.Rows) << c.Rule;
    }
}

TEST(CSVReader, LfAndCrLfGiveTheSameRows) {
    const DataTable lf = CSVReader::Parse("hp,gold\n10,1\n20,2\n");
    const DataTable crlf = CSVReader::Parse("hp,gold\r\n10,1\r\n20,2\r\n");

    EXPECT_EQ(Dump(lf), Dump(crlf));
    // Two empty tables would also compare equal, so the count proves that rows were read at all.
    EXPECT_EQ(crlf.Count(), 2);
}

TEST(DataRow, MissingCellIsTheReadersFailure) {
    const DataTable table = CSVReader::Parse("a,b\n1,x\n");

    EXPECT_FALSE(table[0].Has("c"));
    EXPECT_THROW((void)table[0].Float("c"), std::out_of_range);
    EXPECT_THROW((void)table[0].Int("b"), std::out_of_range) << "text is not a number";
    // Taking a row outside the table is not an error in itself; the failure comes when a cell of
    // it is read.
    EXPECT_THROW((void)table[5].Float("a"), std::out_of_range) << "a row past the end has no cells";
    EXPECT_THROW((void)table[-1].Text("a"), std::out_of_range);
    EXPECT_FALSE(table[-1].Has("a"));
}

TEST(DataRow, ConvertsNumbersToWhatTheReaderNeeds) {
    const DataTable table = CSVReader::Parse("v,w,t\n2.75,-3.9,abc\n");

    // 2.75 is exact in binary, so the float and the double can be compared without a tolerance.
    EXPECT_EQ(table[0].Float("v"), 2.75f);
    EXPECT_EQ(table[0].Double("v"), 2.75);
    EXPECT_EQ(table[0].Int("v"), 2);
    // Rounding down would give -4 here.
    EXPECT_EQ(table[0].Int("w"), -3) << "cut towards zero";
    EXPECT_EQ(table[0].Text("t"), "abc");
    EXPECT_FALSE(table[0].Find("t").has_value()) << "text is not a number";
}

TEST(CSVReader, MissingResourceGivesAnEmptyTable) {
    // An unknown name is no exception, so a caller that needs the rows has to check for an empty
    // table.
    const DataTable table = CSVReader::Read("NoSuchTable");

    EXPECT_TRUE(table.Empty());
}

}  // namespace
