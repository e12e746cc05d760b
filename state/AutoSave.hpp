#pragma once
// AutoSave: the whole saved game state, one record per process that every feature reads and writes
// in place, by field name. It holds values only; Dataset and AutoSaveFunction keep the file.
#include "state/SaveFields.hpp"

struct AutoSave {
    VELMIRE_SAVE_MEMBERS

    // The process-wide record, with the new-game defaults until a save is loaded.
    static AutoSave& Instance();

    friend bool operator==(const AutoSave&, const AutoSave&) = default;
};
