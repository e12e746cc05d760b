#include "state/AutoSaveFunction.hpp"

#include "engine/Application.hpp"
#include "engine/Log.hpp"
#include "engine/services/Files.hpp"
#include "state/AutoSave.hpp"
#include "state/Dataset.hpp"

namespace {
constexpr int kDataReSizeLength = 25;    // ring and pendant slots
constexpr int kMaxKeptAsideFiles = 100;  // "savefile.json.bad", ".bad1" .. ".bad99"

struct SaveState {
    bool Dirty = false;
    bool FrameLoop = false;
    bool Reset = false;    // the file was deleted for a new game; nothing writes it again this run
    bool Blocked = false;  // an unreadable file could not be kept aside; writing would destroy it
    bool Notice = false;
    std::optional<std::string> KeptAside;
};

SaveState& State() {
    static SaveState state;
    return state;
}

bool Write() {
    SaveState& state = State();
    if (state.Reset || state.Blocked) return false;
    const std::string json = Dataset::From(AutoSave::Instance()).ToJson();
    if (!engine::Files::Data().Write(AutoSaveFunction::kSaveFile, json)) {
        engine::Log::Error("save: write failed; the last good file is kept");
        return false;
    }
    return true;
}

std::optional<std::string> FreeKeptAsideName() {
    const engine::Files& files = engine::Files::Data();
    for (int i = 0; i < kMaxKeptAsideFiles; ++i) {
        std::string name = std::string(AutoSaveFunction::kSaveFile) + ".bad" + (i == 0 ? "" : std::to_string(i));
        if (!files.Exists(name)) return name;
    }
    return std::nullopt;
}

// Moves an unreadable save out of the way so the next save cannot overwrite it.
void KeepAside(const std::optional<std::string>& bytes) {
    SaveState& state = State();
    const engine::Files& files = engine::Files::Data();
    state.Notice = true;
    state.KeptAside.reset();
    const auto name = FreeKeptAsideName();
    if (name && (files.Rename(AutoSaveFunction::kSaveFile, *name) || (bytes && files.Write(*name, *bytes)))) {
        state.KeptAside = *name;
        engine::Log::Warn("save: the unreadable save file was kept as {}", *name);
        return;
    }
    state.Blocked = true;
    engine::Log::Error("save: the unreadable save file could not be kept aside; saving is off for this run");
}
}  // namespace

void AutoSaveFunction::save() {
    State().Dirty = true;
    if (!State().FrameLoop) WritePending();
}

void AutoSaveFunction::load() {
    WritePending();
    const engine::Files& files = engine::Files::Data();
    if (!files.Exists(kSaveFile)) return;
    const auto bytes = files.Read(kSaveFile);
    const auto record = bytes ? Dataset::FromJson(*bytes) : std::nullopt;
    if (!record) {
        KeepAside(bytes);
        return;
    }
    record->CopyTo(AutoSave::Instance());
}

std::optional<std::string> AutoSaveFunction::GetJson() {
    WritePending();
    // The file is one that could not be read nor kept aside: those bytes are no save, and an upload
    // of them would replace the server's copy.
    if (State().Blocked) return std::nullopt;
    return engine::Files::Data().Read(kSaveFile);
}

bool AutoSaveFunction::SetJson(std::string_view bytes) {
    // A pending save holds older state than these bytes; writing it later would undo them.
    State().Dirty = false;
    if (State().Reset) return false;
    if (!engine::Files::Data().Write(kSaveFile, bytes)) {
        engine::Log::Error("save: replacing the save file failed");
        return false;
    }
    State().Blocked = false;
    return true;
}

void AutoSaveFunction::ReSetJson() {
    SaveState& state = State();
    state.Dirty = false;
    state.Reset = true;
    engine::Files::Data().Remove(kSaveFile);
    engine::Application::Quit();
}

void AutoSaveFunction::DataReSize() {
    AutoSave& state = AutoSave::Instance();
    for (IntArray* array :
         {&state.ring, &state.FirstRing, &state.ringLevel, &state.pendant, &state.FirstPendant, &state.pendantLevel})
        array->Resize(kDataReSizeLength);
}

bool AutoSaveFunction::WritePending() {
    SaveState& state = State();
    if (!state.Dirty) return true;
    state.Dirty = false;
    return Write();
}

bool AutoSaveFunction::Pending() {
    return State().Dirty;
}

void AutoSaveFunction::SetFrameLoop(bool running) {
    State().FrameLoop = running;
}

std::optional<std::string_view> AutoSaveFunction::TakeBadSaveNotice() {
    if (!State().Notice) return std::nullopt;
    State().Notice = false;
    return kBadSaveNotice;
}

std::optional<std::string> AutoSaveFunction::KeptAsideName() {
    return State().KeptAside;
}

void AutoSaveFunction::ResetForTests() {
    State() = SaveState{};
}
