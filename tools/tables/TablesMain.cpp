// velmire-tables FOLDER: writes every data table into FOLDER.
// velmire-tables --check FOLDER: exits 1 when a file in FOLDER differs from what the curves give.
#include "TableGenerator.hpp"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    // Binary mode here and in Write keeps line endings untranslated, so Check compares the exact
    // bytes that were generated.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Goes through the generated tables, not the folder, so an extra CSV there is not reported.
int Check(const std::filesystem::path& folder) {
    int stale = 0;
    for (const GeneratedTable& table : TableGenerator::All()) {
        const auto path = folder / (table.Resource + ".csv");
        // A file that can't be opened reads as an empty string, which would equal an empty table;
        // the existence test reports a missing file regardless.
        if (!std::filesystem::exists(path) || ReadFile(path) != table.Text) {
            std::fprintf(stderr, "velmire-tables: %s is out of date; run tools/tables to regenerate it\n",
                         path.string().c_str());
            // Counting on instead of returning lets one run name each stale file.
            ++stale;
        }
    }
    return stale == 0 ? 0 : 1;
}

int Write(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    // Stops at the first failure it detects; tables already written stay in place.
    for (const GeneratedTable& table : TableGenerator::All()) {
        std::ofstream out(folder / (table.Resource + ".csv"), std::ios::binary | std::ios::trunc);
        out << table.Text;
        if (!out) {
            std::fprintf(stderr, "velmire-tables: cannot write %s\n", table.Resource.c_str());
            return 1;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "--check") return Check(argv[2]);
    if (argc == 2) return Write(argv[1]);
    std::fprintf(stderr, "usage: velmire-tables [--check] FOLDER\n");
    // 2 marks a wrong call, apart from the 1 that Check and Write return.
    return 2;
}
