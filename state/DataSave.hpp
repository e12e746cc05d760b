#pragma once
// DataSave: the save on the game server. Uploads the local save file (every 180 s in the main
// scene, at once after valuable changes, and on request with a success toast), enforces one device
// per account (a device whose token the server does not hold shows the duplicate-login window and
// quits 10 s later), and restores the server copy onto this device. Requests go through the
// engine's HTTP client; the account's secret travels in its default headers (ServerUrl).
//
// The toasts, the day check and the title scene's windows belong to the app shell; the game wires
// them once through Links(), and each call checks that its link is set.
#include "engine/Component.hpp"
#include "engine/Routine.hpp"
#include "engine/Singleton.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class DataSave : public engine::Component, public engine::Singleton<DataSave> {
public:
    struct DataSaveLinks {
        std::function<void(std::string_view)> Toast;  // the game's toast
        std::function<void()> DayCheck;               // QuestManager.DayCheck
        std::function<void()> RestoreDone;            // the title scene's windows after a restore
    };
    static DataSaveLinks& Links();

    static constexpr std::string_view kMainScene = "SampleScene";
    static constexpr int kTokenLength = 11;

    // The device token's letter pool (13 one-letter entries) and the token of the last restore.
    std::vector<std::string> private_code = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m"};
    std::string private_code_side;

    void ServerSave();
    void NotAutoServerSave();
    void DayCheck();
    void ServerLoad();
    void ShutDown();
    [[nodiscard]] std::string GetCurrentDate() const;
    [[nodiscard]] static std::string Base64Encoding(std::string_view bytes);
    // Nothing for text that is not standard Base64.
    [[nodiscard]] static std::optional<std::string> Base64Decoding(std::string_view text);

    [[nodiscard]] bool Restoring() const { return m_restoring; }
    [[nodiscard]] bool ShuttingDown() const { return m_shuttingDown; }
    [[nodiscard]] std::string NewToken();

    void Serialize(engine::Fields& fields) override;

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    engine::Routine Upload(bool manual);
    engine::Routine Restore();
    void RefuseThisDevice();
    void ShowToast(std::string_view text) const;

    bool m_restoring = false;
    bool m_shuttingDown = false;
};
