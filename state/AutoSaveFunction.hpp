#pragma once
// AutoSaveFunction: the one door to "savefile.json". `save` only marks the state dirty; the file is
// written at most once a frame (AutoSaveSystem), and at once before its bytes are read. Writes are
// crash-safe, and a file that cannot be read is kept aside, never overwritten.
#include <optional>
#include <string>
#include <string_view>

class AutoSaveFunction {
public:
    static constexpr std::string_view kSaveFile = "savefile.json";
    // Shown once as a toast when the save file could not be read and was kept aside.
    static constexpr std::string_view kBadSaveNotice = "저장 파일을 읽지 못해 따로 보관했습니다.";

    static void save();
    static void load();
    // The save file's bytes; nothing without a file, or while it is an unreadable one that could
    // not be kept aside.
    [[nodiscard]] static std::optional<std::string> GetJson();
    // False when the file could not be written (it then still holds what it held).
    static bool SetJson(std::string_view bytes);
    static void ReSetJson();
    static void DataReSize();

    // Writes the state now when a save is pending. False when a pending write failed.
    static bool WritePending();
    [[nodiscard]] static bool Pending();
    // Set by AutoSaveSystem while it lives; without it `save` writes at once.
    static void SetFrameLoop(bool running);
    // The bad-file notice, given once; the shell shows it as a toast.
    [[nodiscard]] static std::optional<std::string_view> TakeBadSaveNotice();
    // Name the unreadable file was kept under by the last `load`, if any.
    [[nodiscard]] static std::optional<std::string> KeptAsideName();
    // Back to a fresh process: nothing pending, no notice, writes allowed (tests).
    static void ResetForTests();
};
