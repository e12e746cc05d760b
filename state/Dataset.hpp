#pragma once
// Dataset: the save record, a copy of the state with the same fields and defaults, and its JSON
// form, the content of "savefile.json". It never touches files; AutoSaveFunction does.
#include "state/SaveFields.hpp"

#include <optional>
#include <string>
#include <string_view>

struct AutoSave;

struct Dataset {
    VELMIRE_SAVE_MEMBERS

    [[nodiscard]] static Dataset From(const AutoSave& state);
    void CopyTo(AutoSave& state) const;

    // One compact object, keys in declaration order; floats and doubles read back bit for bit.
    [[nodiscard]] std::string ToJson() const;
    // Empty for a bad file: not one JSON object, a value that does not fit its field, a number that
    // is not finite, an array longer than IntArray::kMaxLength. Unknown keys are ignored and missing
    // keys keep their defaults.
    [[nodiscard]] static std::optional<Dataset> FromJson(std::string_view json);

    friend bool operator==(const Dataset&, const Dataset&) = default;
};
