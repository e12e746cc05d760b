/*
 * Gives every test its own data folder and puts the process-wide singletons back to their defaults
 * before and after it. A test may also call Fresh midway to act out a restart: memory is reset
 * while the files stay on disk to be loaded again.
 */
#pragma once
// A fresh process for save tests: new-game state, nothing pending, an empty data folder of its own.
#include "engine/Application.hpp"
#include "engine/services/Files.hpp"
#include "state/AutoSave.hpp"
#include "state/AutoSaveFunction.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

class SaveFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id, suite and test name together keep parallel runs out of each other's folders.
        m_folder = std::filesystem::temp_directory_path() /
                   ("velmire-state-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(m_folder);
        engine::Files::SetData(m_folder);
        Fresh();
    }
    void TearDown() override {
        Fresh();
        std::filesystem::remove_all(m_folder);
    }

    // As if the process started again: defaults, nothing pending.
    static void Fresh() {
        // Assigns over the singleton in place, so references from State stay valid.
        AutoSave::Instance() = AutoSave{};
        AutoSaveFunction::ResetForTests();
        engine::Files::SetFailBeforeRename(false);
        engine::Application::ResetQuit();
    }
    static AutoSave& State() { return AutoSave::Instance(); }
    static std::optional<std::string> File(std::string_view name = AutoSaveFunction::kSaveFile) {
        return engine::Files::Data().Read(name);
    }
    static void PutFile(std::string_view bytes, std::string_view name = AutoSaveFunction::kSaveFile) {
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(engine::Files::Data().Write(name, bytes));
    }

private:
    std::filesystem::path m_folder;
};
