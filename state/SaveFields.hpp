#pragma once
// SaveFields: the saved-field list turned into C++: the member declarations shared by AutoSave and
// Dataset, and a visitor that walks every field of either record in declaration order.
#include "state/AutoSaveFields.hpp"
#include "state/IntArray.hpp"

#include <string>
#include <string_view>
#include <type_traits>

enum class SaveFieldKind { Int, Float, Double, Bool, String, Array };

// clang-format off
#define VELMIRE_SAVE_MEMBER_INT(name, value) int name = value;
#define VELMIRE_SAVE_MEMBER_FLOAT(name, value) float name = value;
#define VELMIRE_SAVE_MEMBER_DOUBLE(name, value) double name = value;
#define VELMIRE_SAVE_MEMBER_BOOL(name, value) bool name = value;
#define VELMIRE_SAVE_MEMBER_STRING(name) std::string name;
#define VELMIRE_SAVE_MEMBER_ARRAY(name, length) IntArray name = IntArray(length);
#define VELMIRE_SAVE_MEMBERS                                                                  \
    VELMIRE_AUTOSAVE_FIELDS(VELMIRE_SAVE_MEMBER_INT, VELMIRE_SAVE_MEMBER_FLOAT,             \
                            VELMIRE_SAVE_MEMBER_DOUBLE, VELMIRE_SAVE_MEMBER_BOOL,            \
                            VELMIRE_SAVE_MEMBER_STRING, VELMIRE_SAVE_MEMBER_ARRAY)

#define VELMIRE_SAVE_VISIT_VALUE(name, value) visit(std::string_view(#name), record.name);
#define VELMIRE_SAVE_VISIT_NAME(name) visit(std::string_view(#name), record.name);
// clang-format on

// Calls visit(name, field) for every saved field of record (an AutoSave or a Dataset, const or not).
template <class Record, class Visitor>
void VisitSaveFields(Record& record, Visitor&& visit) {
    VELMIRE_AUTOSAVE_FIELDS(VELMIRE_SAVE_VISIT_VALUE, VELMIRE_SAVE_VISIT_VALUE, VELMIRE_SAVE_VISIT_VALUE,
                            VELMIRE_SAVE_VISIT_VALUE, VELMIRE_SAVE_VISIT_NAME, VELMIRE_SAVE_VISIT_VALUE)
}

// Copies every field of one record into the same-named field of the other.
template <class To, class From>
void CopySaveFields(To& to, const From& from) {
#define VELMIRE_SAVE_COPY_VALUE(name, value) to.name = from.name;
#define VELMIRE_SAVE_COPY_NAME(name) to.name = from.name;
    VELMIRE_AUTOSAVE_FIELDS(VELMIRE_SAVE_COPY_VALUE, VELMIRE_SAVE_COPY_VALUE, VELMIRE_SAVE_COPY_VALUE,
                            VELMIRE_SAVE_COPY_VALUE, VELMIRE_SAVE_COPY_NAME, VELMIRE_SAVE_COPY_VALUE)
#undef VELMIRE_SAVE_COPY_VALUE
#undef VELMIRE_SAVE_COPY_NAME
}

// The kind of a field, from its C++ type.
template <class T>
constexpr SaveFieldKind KindOfSaveField() {
    if constexpr (std::is_same_v<T, int>)
        return SaveFieldKind::Int;
    else if constexpr (std::is_same_v<T, float>)
        return SaveFieldKind::Float;
    else if constexpr (std::is_same_v<T, double>)
        return SaveFieldKind::Double;
    else if constexpr (std::is_same_v<T, bool>)
        return SaveFieldKind::Bool;
    else if constexpr (std::is_same_v<T, std::string>)
        return SaveFieldKind::String;
    else
        return SaveFieldKind::Array;
}
