/*
 * Keeps the server's copy of the save in step with this device. Upload asks whether another device
 * holds the account, then posts the save file as Base64; Restore fetches the copy, registers a new
 * device token, and only then replaces the local file and state. Both are routines that wait on
 * HTTP replies, so game state can change between their steps. A refusal from either upload step
 * shows the duplicate-login window and quits after a delay. What the game itself must do is called
 * through the function links.
 */
#include "state/DataSave.hpp"

#include "engine/Application.hpp"
#include "engine/ComponentRegistry.hpp"
#include "engine/Fields.hpp"
#include "engine/Log.hpp"
#include "engine/SceneManager.hpp"
#include "engine/services/HttpClient.hpp"
#include "engine/services/Random.hpp"
#include "state/AutoSave.hpp"
#include "state/AutoSaveFunction.hpp"
#include "state/ConnectCheck.hpp"
#include "state/Dataset.hpp"
#include "state/InsideCheckReply.hpp"
#include "state/ServerUrl.hpp"

#include <array>
#include <cstdint>
#include <ctime>

namespace {
constexpr double kUploadFirst = 60.0;     // s after the main scene starts
constexpr double kUploadPeriod = 180.0;   // s
constexpr double kDayCheckFirst = 60.0;   // s
constexpr double kDayCheckPeriod = 60.0;  // s
constexpr double kShutDownDelay = 10.0;   // s after the duplicate-login window
constexpr int kConflict = 409;            // the server's answer to an upload from another device

constexpr std::string_view kSaveFailed = "서버저장 실패";
constexpr std::string_view kSaveDone = "서버저장 성공";
constexpr std::string_view kLoadFailed = "서버 데이터 받아오기 실패";

constexpr std::string_view kBase64Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

template <class Link>
bool Present(const Link& link, std::string_view name) {
    // Calling an empty std::function throws, so an unset link is logged and skipped instead.
    if (link) return true;
    engine::Log::Error("DataSave: the game has not linked {}", name);
    return false;
}

void Run(const std::function<void()>& link, std::string_view name) {
    if (Present(link, name)) link();
}
}  // namespace

DataSave::DataSaveLinks& DataSave::Links() {
    // One set of links for the whole process, so they can be set before any DataSave exists and
    // survive scene changes.
    static DataSaveLinks links;
    return links;
}

void DataSave::OnStart() {
    // In other scenes no timer starts, but uploads and restores can still be asked for.
    if (engine::SceneManager::ActiveSceneName() != kMainScene) return;
    AutoSaveFunction::save();
    // With these values uploads start 60, 240, 420 s and so on after the scene starts.
    InvokeRepeating(&DataSave::ServerSave, kUploadFirst, kUploadPeriod);
    InvokeRepeating(&DataSave::DayCheck, kDayCheckFirst, kDayCheckPeriod);
}

void DataSave::OnDisable() {
    // A restore cut off while waiting never reaches its own reset; without this line ServerLoad
    // would refuse every later restore.
    m_restoring = false;
}  // its routines end with it

void DataSave::ServerSave() {
    StartRoutine(Upload(false));
}

void DataSave::NotAutoServerSave() {
    StartRoutine(Upload(true));
}

void DataSave::DayCheck() {
    Run(Links().DayCheck, "DayCheck");
}

void DataSave::ServerLoad() {
    if (m_restoring) return;  // one restore at a time
    StartRoutine(Restore());
}

void DataSave::ShutDown() {
    engine::Application::Quit();
}

engine::Routine DataSave::Upload(bool manual) {
    // Copied before the first wait, so the check and the upload name the same account and device
    // even if the state changes meanwhile.
    const std::string account = AutoSave::Instance().Google_id;
    const std::string device = AutoSave::Instance().inside_id;
    const engine::HttpFields check{{"google_id", account}, {"inside_id", device}};
    const engine::HttpReply checked =
        co_await engine::HttpClient::Main().Get(ServerUrl::Path("inside_check.php"), check);
    if (InsideCheckReply::OtherDevice(checked.Text)) {
        RefuseThisDevice();
        co_return;
    }
    // A failed check lets the upload go ahead; the server refuses another device's upload itself.
    const auto bytes = AutoSaveFunction::GetJson();
    // GetJson writes a pending save first, so the upload carries the newest state.
    if (!bytes || bytes->empty()) {  // never upload an empty save
        ShowToast(kSaveFailed);
        co_return;
    }
    const engine::HttpFields form{{"name", AutoSave::Instance().NickName},
                                  {"google_id", account},
                                  {"data", Base64Encoding(*bytes)},
                                  {"time", GetCurrentDate()},
                                  {"inside_id", device}};
    const engine::HttpReply posted = co_await engine::HttpClient::Main().Post(ServerUrl::Path("save_data.php"), form);
    // Tested ahead of the general failure, so that a conflict closes the app and does not end in a
    // mere toast.
    if (posted.Status == kConflict) {
        RefuseThisDevice();
        co_return;
    }
    if (!posted.Ok()) {
        ShowToast(kSaveFailed);
        co_return;
    }
    // Timed uploads succeed silently, but their failures are shown like those of manual ones.
    if (manual) ShowToast(kSaveDone);
}

engine::Routine DataSave::Restore() {
    // Each exit below has to clear this flag again, or no further restore can start.
    m_restoring = true;
    const std::string account = AutoSave::Instance().Google_id;
    const engine::HttpFields query{{"google_id", account}};
    const engine::HttpReply loaded = co_await engine::HttpClient::Main().Get(ServerUrl::Path("load_data.php"), query);
    const auto bytes = loaded.Ok() ? Base64Decoding(loaded.Text) : std::nullopt;
    // This parse is only a test and its result is dropped; `load` parses the bytes again from the
    // file.
    if (!bytes || !Dataset::FromJson(*bytes)) {  // nothing, not Base64, or not a save
        ShowToast(kLoadFailed);
        m_restoring = false;
        co_return;
    }
    // The copy replaces the state only once the server holds this device's new token, so a failed
    // registration leaves this device exactly as it was.
    private_code_side = NewToken();
    const engine::HttpFields registration{{"google_id", account}, {"inside_id", private_code_side}};
    const engine::HttpReply registered =
        co_await engine::HttpClient::Main().Get(ServerUrl::Path("Inside_user.php"), registration);
    engine::Log::Info("DataSave: device registration answered {}", registered.Status);
    if (!registered.Ok()) {
        ShowToast(kLoadFailed);
        m_restoring = false;
        co_return;
    }
    // Were the copy not on disk, load would bring back the old state under the new token, and the
    // next upload would put that over the server's copy.
    if (!AutoSaveFunction::SetJson(*bytes)) {
        ShowToast(kLoadFailed);
        m_restoring = false;
        co_return;
    }
    // SetJson has cleared any pending save, so the write that `load` does first cannot overwrite
    // the new file.
    AutoSaveFunction::load();
    AutoSaveFunction::save();
    // Set after `load`, which copies the downloaded record over the state and could replace the
    // token.
    AutoSave::Instance().inside_id = private_code_side;
    // Needed besides the save above: without a frame loop that one has already been written,
    // without the new token. With a frame loop the two end up as one write.
    AutoSaveFunction::save();
    m_restoring = false;
    Run(Links().RestoreDone, "RestoreDone");
}

void DataSave::RefuseThisDevice() {
    // Uploads go on during the delay and may be refused again; the flag keeps the window and the
    // quit to one each.
    if (m_shuttingDown) return;
    m_shuttingDown = true;
    ConnectCheck::Instance().ConnectError();
    Invoke(&DataSave::ShutDown, kShutDownDelay);
}

void DataSave::ShowToast(std::string_view text) const {
    if (Present(Links().Toast, "Toast")) Links().Toast(text);
}

std::string DataSave::NewToken() {
    std::string token;
    // With no letters there is no valid index to draw, so the token stays empty.
    if (private_code.empty()) return token;
    for (int i = 0; i < kTokenLength; ++i)
        token += private_code[engine::Random::Main().RangeExclusive(0, static_cast<int>(private_code.size()))];
    return token;
}

std::string DataSave::GetCurrentDate() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[64];
    // The hour is on the 24-hour clock and the AM/PM mark is added as well, so an afternoon time
    // reads like 15:04:05 PM.
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S %p", &local);
    return text;
}

std::string DataSave::Base64Encoding(std::string_view bytes) {
    std::string out;
    // Four characters for every three bytes begun: 4 bytes take 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t left = bytes.size() - i;
        // The cast to uint8_t matters: where char is signed, a byte above 127 would otherwise
        // spread one bits over the whole group. "Hi" gives 0x486900, cut into 18, 6 and 36, so the
        // output is "SGk=".
        uint32_t group = static_cast<uint8_t>(bytes[i]) << 16;
        if (left > 1) group |= static_cast<uint8_t>(bytes[i + 1]) << 8;
        if (left > 2) group |= static_cast<uint8_t>(bytes[i + 2]);
        out += kBase64Letters[(group >> 18) & 63];
        out += kBase64Letters[(group >> 12) & 63];
        out += left > 1 ? kBase64Letters[(group >> 6) & 63] : '=';
        out += left > 2 ? kBase64Letters[group & 63] : '=';
    }
    return out;
}

std::optional<std::string> DataSave::Base64Decoding(std::string_view text) {
    // Only whole groups of four are taken, so even one trailing line break makes the text invalid.
    // Empty text is valid and gives an empty string.
    if (text.size() % 4 != 0) return std::nullopt;
    std::array<int, 256> values;
    // Everything outside the alphabet stays -1, including line breaks and '='.
    values.fill(-1);
    for (size_t i = 0; i < kBase64Letters.size(); ++i)
        values[static_cast<uint8_t>(kBase64Letters[i])] = static_cast<int>(i);
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Padding counts only at the end of the last group: "SGk=" has 1, "SA==" has 2. An '='
        // elsewhere is looked up like a letter and fails.
        const int padding = last ? (text[i + 3] == '=') + (text[i + 3] == '=' && text[i + 2] == '=') : 0;
        uint32_t group = 0;
        for (int k = 0; k < 4; ++k) {
            // Padded places count as zero bits, and the bytes they would form are left out below:
            // "SGk=" yields two bytes.
            const int value = k >= 4 - padding ? 0 : values[static_cast<uint8_t>(text[i + k])];
            if (value < 0) return std::nullopt;
            group = (group << 6) | static_cast<uint32_t>(value);
        }
        out += static_cast<char>((group >> 16) & 0xFF);
        if (padding < 2) out += static_cast<char>((group >> 8) & 0xFF);
        if (padding < 1) out += static_cast<char>(group & 0xFF);
    }
    return out;
}

void DataSave::Serialize(engine::Fields& fields) {
    fields("private_code", private_code);
    fields("private_code_side", private_code_side);
}

VELMIRE_COMPONENT(DataSave)
