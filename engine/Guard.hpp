#pragma once
// Guard: the catch-all at boundaries the engine does not own (C callbacks, HTTP handlers, threads,
// hooks). Nothing thrown inside escapes; it is logged and the fallback runs.
#include "engine/Log.hpp"

#include <exception>
#include <string_view>

namespace engine {

template <class Body, class OnFault>
void Guard(std::string_view where, Body&& body, OnFault&& onFault) noexcept {
    try {
        body();
    } catch (const std::exception& e) {
        Log::Error("{}: {}", where, e.what());
        try { onFault(); } catch (...) {}
    } catch (...) {
        Log::Error("{}: unknown fault", where);
        try { onFault(); } catch (...) {}
    }
}

template <class Body>
void Guard(std::string_view where, Body&& body) noexcept {
    Guard(where, std::forward<Body>(body), [] {});
}

}  // namespace engine
