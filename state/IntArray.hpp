#pragma once
// IntArray: an int array field of the saved state. It keeps the length it was given (a new game's
// length, or the length the save file held), and no index reaches past its end: a read there gives
// 0, a write there grows the array with zeros up to that index.
#include <initializer_list>
#include <utility>
#include <vector>

class IntArray {
public:
    // Longest array a save file may hold, and the furthest a write may grow an array.
    static constexpr int kMaxLength = 4096;

    // What a[i] gives on a non-const array: reads as the value, assignments go through Set.
    class Element {
    public:
        Element(IntArray& array, int index) : m_array(array), m_index(index) {}
        operator int() const { return m_array.Get(m_index); }  // NOLINT: reads as a plain int
        Element& operator=(int value) {
            m_array.Set(m_index, value);
            return *this;
        }
        Element& operator=(const Element& other) { return *this = static_cast<int>(other); }
        Element& operator+=(int delta) { return *this = *this + delta; }
        Element& operator-=(int delta) { return *this = *this - delta; }
        Element& operator++() { return *this += 1; }
        Element& operator--() { return *this -= 1; }
        int operator++(int) {
            const int old = *this;
            *this += 1;
            return old;
        }
        int operator--(int) {
            const int old = *this;
            *this -= 1;
            return old;
        }

    private:
        IntArray& m_array;
        int m_index;
    };

    IntArray() = default;
    explicit IntArray(int length);
    IntArray(std::initializer_list<int> values) : m_values(values) {}
    explicit IntArray(std::vector<int> values) : m_values(std::move(values)) {}

    [[nodiscard]] int Length() const { return static_cast<int>(m_values.size()); }
    [[nodiscard]] int Get(int index) const;
    void Set(int index, int value);
    // Cuts a longer array, fills a shorter one with zeros.
    void Resize(int length);

    int operator[](int index) const { return Get(index); }
    Element operator[](int index) { return Element(*this, index); }

    [[nodiscard]] const std::vector<int>& Values() const { return m_values; }
    [[nodiscard]] std::vector<int>::const_iterator begin() const { return m_values.begin(); }
    [[nodiscard]] std::vector<int>::const_iterator end() const { return m_values.end(); }

    friend bool operator==(const IntArray&, const IntArray&) = default;

private:
    std::vector<int> m_values;
};
