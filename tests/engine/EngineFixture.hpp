#pragma once
// A headless engine per test, stepped by hand at the fixed 1/60 s frame.
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Scene.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class HeadlessEngine : public ::testing::Test {
protected:
    void SetUp() override { m_engine = std::make_unique<engine::Engine>(); }
    void TearDown() override { m_engine.reset(); }

    engine::Engine& Game() { return *m_engine; }
    void Frames(int n) { m_engine->RunFrames(n); }
    void Seconds(double s) { m_engine->RunSeconds(s); }

    template <class T>
    T& Spawn(const std::string& name = "Object") {
        return engine::GameObject::Create(name).AddComponent<T>();
    }

private:
    std::unique_ptr<engine::Engine> m_engine;
};

// A shared journal that test components write their hooks into.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}
