/*
 * Gives each test its own engine and drives it by hand: a test loads a scene, injects input and
 * runs frames, and nothing advances in between. Input is static state that outlives the engine, so
 * it is reset before the engine is made and again after it is gone, which keeps a pointer left
 * down in one test out of the next.
 */
#pragma once
// A headless engine with the renderer, a scene built from a JSON description, and pointer taps.
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneManager.hpp"
#include "engine/platform/Platform.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class UiScene : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Input::Reset();
        m_engine = std::make_unique<engine::Engine>();
        engine::Platform::StartHeadless(*m_engine);
    }
    void TearDown() override {
        m_engine.reset();
        engine::Input::Reset();
    }

    void Load(const std::string& json) {
        engine::SceneManager::RegisterScene("UiTestScene", json);
        ASSERT_TRUE(engine::SceneManager::LoadScene("UiTestScene"));
        // The first frame runs here, so tests start with a scene that has already been updated
        // once.
        Frames(1);
    }
    void Frames(int n) { m_engine->RunFrames(n); }
    engine::GameObject& Find(const std::string& path) {
        engine::GameObject* object = m_engine->ActiveScene().Find(path);
        // Throwing lets the lookups return references: a wrong path ends the test with the path in
        // its message instead of a null access.
        if (object == nullptr) throw std::runtime_error("no object " + path);
        return *object;
    }
    template <class T>
    T& Get(const std::string& path) {
        T* component = Find(path).GetComponent<T>();
        if (component == nullptr) throw std::runtime_error("no component on " + path);
        return *component;
    }
    // A press and a release at a canvas point, a frame each.
    void Tap(engine::Vec2 at) {
        engine::Input::InjectPointerDown(at);
        Frames(1);
        engine::Input::InjectPointerUp(at);
        Frames(1);
    }

    std::unique_ptr<engine::Engine> m_engine;
};
