#include "state/Dataset.hpp"

#include "engine/Log.hpp"
#include "state/AutoSave.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <variant>
#include <vector>

namespace {

// ---- writing ----

constexpr size_t kJsonReserve = 32 * 1024;  // bytes; a full record is about 15 KB

void AppendInt(std::string& out, long long value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// Shortest text that reads back to the same bits. JSON has no NaN or infinity: those are written as
// 0 and the largest finite value, so one bad number never makes the whole file unreadable.
template <class Real>
void AppendReal(std::string& out, Real value) {
    if (!std::isfinite(value)) {
        engine::Log::Warn("save: a non-finite number was written as a finite one");
        value = std::isnan(value) ? Real(0) : std::copysign(std::numeric_limits<Real>::max(), value);
    }
    if (value == 0 && std::signbit(value)) {
        out += "-0.0";  // "-0" would read back as the integer 0
        return;
    }
    char buffer[48];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// Length of the valid UTF-8 sequence starting at text[at], or 0 when it is not valid.
size_t Utf8SequenceLength(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    struct Lead {
        unsigned char Mask, Bits;
        size_t Length;
        unsigned Minimum;
    };
    static constexpr Lead kLeads[] = {{0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}};
    size_t length = 0;
    unsigned minimum = 0;
    unsigned code = 0;
    for (const Lead& form : kLeads) {
        if ((lead & form.Mask) != form.Bits) continue;
        length = form.Length;
        minimum = form.Minimum;
        code = lead & static_cast<unsigned char>(~form.Mask);
        break;
    }
    if (length == 0) return 0;
    if (at + length > text.size()) return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

// A JSON string; bytes that are not UTF-8 become U+FFFD, so the file always parses again.
void AppendString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const size_t length = Utf8SequenceLength(text, i);
            if (length == 0) {
                out += "\xEF\xBF\xBD";
                ++i;
            } else {
                out.append(text.substr(i, length));
                i += length;
            }
            continue;
        }
        ++i;
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 0xF];
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
}

void AppendValue(std::string& out, int value) {
    AppendInt(out, value);
}
void AppendValue(std::string& out, float value) {
    AppendReal(out, value);
}
void AppendValue(std::string& out, double value) {
    AppendReal(out, value);
}
void AppendValue(std::string& out, bool value) {
    out += value ? "true" : "false";
}
void AppendValue(std::string& out, const std::string& value) {
    AppendString(out, value);
}
void AppendValue(std::string& out, const IntArray& value) {
    out += '[';
    bool first = true;
    for (const int element : value) {
        if (!first) out += ',';
        first = false;
        AppendInt(out, element);
    }
    out += ']';
}

// ---- reading ----

using FieldSlot = std::variant<int Dataset::*, float Dataset::*, double Dataset::*, bool Dataset::*,
                               std::string Dataset::*, IntArray Dataset::*>;

struct NamedSlot {
    std::string_view Name;
    FieldSlot Slot;
};

// Every field by name, sorted for binary search.
const std::vector<NamedSlot>& SlotsByName() {
    static const std::vector<NamedSlot> slots = [] {
        std::vector<NamedSlot> list;
#define VELMIRE_SLOT_VALUE(name, value) list.push_back({#name, FieldSlot(&Dataset::name)});
#define VELMIRE_SLOT_NAME(name) list.push_back({#name, FieldSlot(&Dataset::name)});
        VELMIRE_AUTOSAVE_FIELDS(VELMIRE_SLOT_VALUE, VELMIRE_SLOT_VALUE, VELMIRE_SLOT_VALUE, VELMIRE_SLOT_VALUE,
                                VELMIRE_SLOT_NAME, VELMIRE_SLOT_VALUE)
#undef VELMIRE_SLOT_VALUE
#undef VELMIRE_SLOT_NAME
        std::sort(list.begin(), list.end(), [](const NamedSlot& a, const NamedSlot& b) { return a.Name < b.Name; });
        return list;
    }();
    return slots;
}

const FieldSlot* FindSlot(std::string_view name, std::string_view& fieldName) {
    const auto& slots = SlotsByName();
    const auto it = std::lower_bound(slots.begin(), slots.end(), name,
                                     [](const NamedSlot& slot, std::string_view key) { return slot.Name < key; });
    if (it == slots.end() || it->Name != name) return nullptr;
    fieldName = it->Name;
    return &it->Slot;
}

// A number as the JSON reader met it: an integer, or a real with its source text.
struct JsonNumber {
    bool IsInteger = false;
    long double Integer = 0;  // exact for every 64-bit integer
    double Real = 0;
    std::string_view Text;
};

// Fills a Dataset straight from the parser's events; no document tree is built.
class DatasetReader {
public:
    using json = nlohmann::json;

    explicit DatasetReader(Dataset& record) : m_record(record) {}

    [[nodiscard]] const std::string& Error() const { return m_error; }
    [[nodiscard]] bool Finished() const { return m_finished; }

    bool null() { return Scalar("null"); }
    bool boolean(bool value) {
        if (!AtFieldValue()) return Ignored("a true/false");
        if (auto* slot = std::get_if<bool Dataset::*>(m_slot)) {
            m_record.*(*slot) = value;
            return true;
        }
        return Mismatch("true/false");
    }
    bool number_integer(json::number_integer_t value) { return Number({true, static_cast<long double>(value), 0, {}}); }
    bool number_unsigned(json::number_unsigned_t value) {
        return Number({true, static_cast<long double>(value), 0, {}});
    }
    bool number_float(json::number_float_t value, const json::string_t& text) {
        return Number({false, 0, value, text});
    }
    bool string(json::string_t& value) {
        if (!AtFieldValue()) return Ignored("a string");
        if (auto* slot = std::get_if<std::string Dataset::*>(m_slot)) {
            m_record.*(*slot) = std::move(value);
            return true;
        }
        return Mismatch("a string");
    }
    bool binary(json::binary_t&) { return Fail("binary value"); }

    bool start_object(std::size_t) {
        if (m_skipDepth > 0) return ++m_skipDepth, true;
        if (m_depth == 0) {
            if (m_finished) return Fail("more than one top-level value");
            m_depth = 1;
            return true;
        }
        if (m_depth == 1 && m_slot == nullptr) return m_skipDepth = 1, true;
        return Mismatch("an object");
    }
    bool end_object() {
        if (m_skipDepth > 0) return --m_skipDepth, true;
        m_depth = 0;
        m_finished = true;
        return true;
    }
    bool start_array(std::size_t) {
        if (m_skipDepth > 0) return ++m_skipDepth, true;
        if (m_depth == 0) return Fail("the file is not one JSON object");
        if (m_depth == 2) return Fail("an array inside an array");
        if (m_slot == nullptr) return m_skipDepth = 1, true;
        if (!std::holds_alternative<IntArray Dataset::*>(*m_slot)) return Mismatch("an array");
        m_depth = 2;
        m_elements.clear();
        return true;
    }
    bool end_array() {
        if (m_skipDepth > 0) return --m_skipDepth, true;
        m_record.*std::get<IntArray Dataset::*>(*m_slot) = IntArray(std::move(m_elements));
        m_elements = {};
        m_depth = 1;
        return true;
    }
    bool key(json::string_t& name) {
        if (m_skipDepth > 0) return true;
        m_slot = FindSlot(name, m_key);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
        return Fail("not valid JSON");
    }

private:
    // True when a scalar value belongs to a known field at the top level.
    [[nodiscard]] bool AtFieldValue() const { return m_skipDepth == 0 && m_depth == 1 && m_slot != nullptr; }

    // A value that is not a field's own: inside skipped content, an unknown key, or an array element.
    bool Ignored(std::string_view what) {
        if (m_skipDepth > 0 || (m_depth == 1 && m_slot == nullptr)) return true;
        if (m_depth == 0) return Fail("the file is not one JSON object");
        return Fail(std::string(what) + " inside an int array");
    }
    bool Scalar(std::string_view what) {
        if (!AtFieldValue()) return Ignored(what);
        return Mismatch(what);
    }

    bool Number(const JsonNumber& number) {
        if (m_skipDepth > 0 || (m_depth == 1 && m_slot == nullptr)) return true;
        if (m_depth == 0) return Fail("the file is not one JSON object");
        if (m_depth == 2) {
            if (!number.IsInteger || !FitsInt(number.Integer)) return Fail("an array element that is not an int");
            if (static_cast<int>(m_elements.size()) >= IntArray::kMaxLength) return Fail("an array too long");
            m_elements.push_back(static_cast<int>(number.Integer));
            return true;
        }
        if (auto* slot = std::get_if<int Dataset::*>(m_slot)) {
            if (!number.IsInteger || !FitsInt(number.Integer)) return Mismatch("a number that is not an int");
            m_record.*(*slot) = static_cast<int>(number.Integer);
            return true;
        }
        if (auto* slot = std::get_if<float Dataset::*>(m_slot)) {
            float value = 0;
            if (number.IsInteger) {
                value = static_cast<float>(number.Integer);
            } else {
                const char* end = number.Text.data() + number.Text.size();
                const auto [ptr, ec] = std::from_chars(number.Text.data(), end, value);
                if (ec == std::errc::result_out_of_range)
                    value = static_cast<float>(number.Real);
                else if (ec != std::errc{} || ptr != end)
                    return Mismatch("an unreadable number");
            }
            if (!std::isfinite(value)) return Mismatch("a number too large for a float");
            m_record.*(*slot) = value;
            return true;
        }
        if (auto* slot = std::get_if<double Dataset::*>(m_slot)) {
            const double value = number.IsInteger ? static_cast<double>(number.Integer) : number.Real;
            if (!std::isfinite(value)) return Mismatch("a number too large for a double");
            m_record.*(*slot) = value;
            return true;
        }
        return Mismatch("a number");
    }

    static bool FitsInt(long double value) {
        return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    }

    bool Mismatch(std::string_view what) {
        return Fail("key \"" + std::string(m_key) + "\" holds " + std::string(what));
    }
    bool Fail(std::string why) {
        if (m_error.empty()) m_error = std::move(why);
        return false;
    }

    Dataset& m_record;
    const FieldSlot* m_slot = nullptr;
    std::string_view m_key;  // the current field's name
    std::vector<int> m_elements;
    std::string m_error;
    int m_depth = 0;  // 1 inside the top object, 2 inside one of its arrays
    int m_skipDepth = 0;
    bool m_finished = false;
};

}  // namespace

Dataset Dataset::From(const AutoSave& state) {
    Dataset record;
    CopySaveFields(record, state);
    return record;
}

void Dataset::CopyTo(AutoSave& state) const {
    CopySaveFields(state, *this);
}

std::string Dataset::ToJson() const {
    std::string out;
    out.reserve(kJsonReserve);
    out += '{';
    bool first = true;
    VisitSaveFields(*this, [&](std::string_view name, const auto& value) {
        if (!first) out += ',';
        first = false;
        out += '"';
        out.append(name);
        out += "\":";
        AppendValue(out, value);
    });
    out += '}';
    return out;
}

std::optional<Dataset> Dataset::FromJson(std::string_view json) {
    Dataset record;
    DatasetReader reader(record);
    bool parsed = false;
    try {
        parsed = nlohmann::json::sax_parse(json, &reader);
    } catch (const std::exception&) {
        parsed = false;
    }
    if (!parsed || !reader.Finished()) {
        engine::Log::Warn("save file: {}", reader.Error().empty() ? "not one JSON object" : reader.Error());
        return std::nullopt;
    }
    return record;
}
