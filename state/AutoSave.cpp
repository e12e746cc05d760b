/*
 * Holds the single AutoSave, created on the first Instance call.
 */
#include "state/AutoSave.hpp"

AutoSave& AutoSave::Instance() {
    static AutoSave record;
    return record;
}
