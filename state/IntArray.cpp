/*
 * Lengths given to the constructor or Resize are clamped to 0..kMaxLength, and a refused write
 * leaves the array as it was.
 */
#include "state/IntArray.hpp"

#include "engine/Log.hpp"

#include <algorithm>

IntArray::IntArray(int length) : m_values(static_cast<size_t>(std::clamp(length, 0, kMaxLength)), 0) {}

int IntArray::Get(int index) const {
    if (index < 0 || index >= Length()) return 0;
    return m_values[static_cast<size_t>(index)];
}

void IntArray::Set(int index, int value) {
    if (index < 0 || index >= kMaxLength) {
        engine::Log::Error("saved array: write at index {} refused", index);
        return;
    }
    // Writing index 5 of an array of length 3 gives length 6, with zeros at 3 and 4.
    if (index >= Length()) m_values.resize(static_cast<size_t>(index) + 1, 0);
    m_values[static_cast<size_t>(index)] = value;
}

void IntArray::Resize(int length) {
    m_values.resize(static_cast<size_t>(std::clamp(length, 0, kMaxLength)), 0);
}
