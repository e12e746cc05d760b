/*
 * Points the engine's file store at a private temporary folder, so take Files::Data() after
 * constructing it.
 */
#pragma once
// A fresh data folder for one test, removed afterwards.
#include "engine/services/Files.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

class DataFolder {
public:
    // Must run inside a test, since current_test_info() is null elsewhere. Process id and test
    // name keep parallel runs apart; the suffix separates two folders within one test.
    explicit DataFolder(const std::string& suffix = "") {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        m_root = std::filesystem::temp_directory_path() /
                 ("velmire-test-" + std::to_string(::getpid()) + "-" + test->test_suite_name() + "-" + test->name() + suffix);
        std::filesystem::remove_all(m_root);
        engine::Files::SetData(m_root);
    }
    ~DataFolder() {
        // The error_code overload keeps a failed clean-up from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Root() const { return m_root; }

private:
    std::filesystem::path m_root;
};
