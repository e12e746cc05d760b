/*
 * Runs DataSave's uploads and restores against a real server on loopback. A typical test registers
 * the account under a device token, writes a save file, starts a transfer, and then compares the
 * server's copy, the toasts, the file and the state. ServerSave, NotAutoServerSave and ServerLoad
 * only start the work, so StepUntilIdle has to run before results are checked. The token in
 * inside_id decides which device may upload, and a restore moves the account to a new one.
 */
#include "DataSaveFixture.hpp"

#include "engine/Application.hpp"
#include "engine/GameObject.hpp"
#include "engine/SceneManager.hpp"
#include "state/ConnectCheck.hpp"

TEST_F(DataSaveGame, UploadThenDownloadGivesTheSameBytes) {
    // The account is registered under this device's own token; with another token the upload would
    // be refused.
    RegisterAccount(AutoSave::Instance().inside_id);
    AutoSave::Instance().gold = 12345.5;
    // SaveNow returns the bytes through GetJson, which writes the pending save first, so file is
    // exactly what lies on disk when the upload starts.
    const std::string file = SaveNow();

    DataSave::Instance().NotAutoServerSave();
    StepUntilIdle();

    const auto stored = ServerGet("load_data.php", {{"google_id", kAccount}});
    ASSERT_TRUE(stored && stored->status == 200);
    EXPECT_EQ(stored->body, DataSave::Base64Encoding(file)) << "the data field is the Base64 of the file's bytes";
    EXPECT_EQ(DataSave::Base64Decoding(stored->body), file);
    EXPECT_EQ(m_shell.Toasts, std::vector<std::string>{"서버저장 성공"});
}

TEST_F(DataSaveGame, AutomaticUploadShowsNothingOnSuccess) {
    RegisterAccount(AutoSave::Instance().inside_id);
    const std::string file = SaveNow();

    DataSave::Instance().ServerSave();
    StepUntilIdle();

    EXPECT_TRUE(m_shell.Toasts.empty());
    // Silence alone would also fit an upload that never ran, so the stored copy is compared too.
    EXPECT_EQ(ServerGet("load_data.php", {{"google_id", kAccount}})->body, DataSave::Base64Encoding(file));
}

TEST_F(DataSaveGame, AnotherDeviceIsRefusedAndQuitsTenSecondsLater) {
    UseDevice("first", "ZZZZZZZZZZZ");
    RegisterAccount("ZZZZZZZZZZZ");
    UseDevice("second", "yyyyyyyyyyy");  // a second data folder signed in as the same account
    auto& window = engine::GameObject::Create("ConnectWindow");
    // Hidden at the start, so that finding it active later can only be the work of the refused
    // upload.
    window.SetActive(false);
    ConnectCheck::Instance().ConnectWindow = &window;
    (void)SaveNow();
    // The quit request is static and would carry over between tests, so it is cleared before the
    // check and again after it.
    engine::Application::ResetQuit();

    DataSave::Instance().ServerSave();
    StepUntilIdle();

    EXPECT_TRUE(window.ActiveSelf()) << "the duplicate-login window shows";
    EXPECT_EQ(ServerGet("load_data.php", {{"google_id", kAccount}})->status, 404) << "nothing was uploaded";
    // 9.9 and then 0.2 seconds put the ten-second mark between the two checks.
    Seconds(9.9);
    EXPECT_FALSE(engine::Application::QuitRequested());
    Seconds(0.2);
    EXPECT_TRUE(engine::Application::QuitRequested()) << "the app quits 10 s after the window";
    engine::Application::ResetQuit();
}

TEST_F(DataSaveGame, UploadWithTheWrongSecretFails) {
    RegisterAccount(AutoSave::Instance().inside_id);
    (void)SaveNow();
    // Only the game's client changes its secret. ServerGet keeps sending kSecret by default, so
    // the last check still reaches the account.
    UseSecret("someone-else");

    DataSave::Instance().NotAutoServerSave();
    StepUntilIdle();

    EXPECT_EQ(m_shell.Toasts, std::vector<std::string>{"서버저장 실패"});
    EXPECT_EQ(ServerGet("load_data.php", {{"google_id", kAccount}})->status, 404);
}

TEST_F(DataSaveGame, WithoutASaveFileNothingIsUploaded) {
    // The account and token are valid and SaveNow is deliberately not called: the missing file is
    // the only reason for the upload to fail.
    RegisterAccount(AutoSave::Instance().inside_id);

    DataSave::Instance().NotAutoServerSave();
    StepUntilIdle();

    EXPECT_EQ(m_shell.Toasts, std::vector<std::string>{"서버저장 실패"});
    EXPECT_EQ(ServerGet("load_data.php", {{"google_id", kAccount}})->status, 404);
}

TEST_F(DataSaveGame, AnUnreadableSaveFileThatCouldNotBeKeptAsideIsNeverUploaded) {
    RegisterAccount(AutoSave::Instance().inside_id);
    // A good copy is on the server beforehand, so an upload of the damaged file would show as a
    // change to it.
    UploadAs(AutoSave::Instance().inside_id, R"({"gold":777.5})");
    const engine::Files& files = engine::Files::Data();
    ASSERT_TRUE(files.Write("savefile.json", "{\"gold\":12"));  // cut off mid-write by a failing disk
    ASSERT_TRUE(files.Write("savefile.json.bad", "x"));
    // Together with the plain ".bad" name this takes a hundred names, the suffixes running from 1
    // to 99. load() then has nowhere to move the unreadable file, and the upload has to hold back.
    for (int i = 1; i < 100; ++i) ASSERT_TRUE(files.Write("savefile.json.bad" + std::to_string(i), "x"));
    AutoSaveFunction::load();
    ASSERT_FALSE(AutoSaveFunction::KeptAsideName()) << "every kept-aside name is taken";

    DataSave::Instance().NotAutoServerSave();
    StepUntilIdle();

    EXPECT_EQ(m_shell.Toasts, std::vector<std::string>{"서버저장 실패"});
    EXPECT_EQ(DataSave::Base64Decoding(ServerGet("load_data.php", {{"google_id", kAccount}})->body),
              R"({"gold":777.5})")
        << "the server's copy is the last good one";
}

TEST_F(DataSaveGame, RestoreOnANewDeviceBringsBackTheSave) {
    RegisterAccount("ZZZZZZZZZZZ");
    // The upload has to carry the token that the account is registered under. The new device's
    // token comes into play only afterwards, with UseDevice.
    UploadAs("ZZZZZZZZZZZ", R"({"gold":777.5,"Google_id":"player-1"})");
    UseDevice("second", "newdevice00");
    // The server's copy has no dia. If the restore merged the copy into the running state, this 9
    // would survive; it has to fall back to the default.
    AutoSave::Instance().dia = 9;
    (void)SaveNow();

    DataSave::Instance().ServerLoad();
    StepUntilIdle();

    EXPECT_EQ(AutoSave::Instance().gold, 777.5);
    EXPECT_EQ(AutoSave::Instance().dia, AutoSave{}.dia) << "a field the copy lacks takes its default";
    EXPECT_EQ(m_shell.RestoresDone, 1);
    const std::string token = AutoSave::Instance().inside_id;
    ASSERT_EQ(token.size(), 11u);
    EXPECT_EQ(token, DataSave::Instance().private_code_side);
    // The old token "newdevice00" has letters beyond m as well as digits, so it would fail this
    // loop; passing means that a new token was drawn.
    for (const char c : token) EXPECT_TRUE(c >= 'a' && c <= 'm') << "letters of the pool";
    EXPECT_EQ(ServerGet("inside_check.php", {{"google_id", kAccount}, {"inside_id", token}})->body, "정상")
        << "the server now holds this device's token";
    EXPECT_NE(SaveNow().find("777.5"), std::string::npos) << "the restored state is saved";
}

TEST_F(DataSaveGame, RestoreThatCannotWriteTheSaveFileKeepsTheOldStateAndToken) {
    RegisterAccount("ZZZZZZZZZZZ");
    UploadAs("ZZZZZZZZZZZ", R"({"gold":777.5,"Google_id":"player-1"})");
    UseDevice("second", "newdevice00");
    AutoSave::Instance().dia = 9;
    const std::string file = SaveNow();

    // Makes the write stop before the finished file is renamed into place, so the old save file
    // stays as it was. The switch is static and has to be turned off again, or later writes would
    // fail too.
    engine::Files::SetFailBeforeRename(true);
    DataSave::Instance().ServerLoad();
    StepUntilIdle();
    engine::Files::SetFailBeforeRename(false);

    EXPECT_EQ(m_shell.Toasts, std::vector<std::string>{"서버 데이터 받아오기 실패"});
    // The download itself was good, but a restore counts as done only once the file is written;
    // until then state, token and file all stay as they were.
    EXPECT_EQ(m_shell.RestoresDone, 0);
    EXPECT_EQ(AutoSave::Instance().dia, 9);
    EXPECT_EQ(AutoSave::Instance().inside_id, "newdevice00")
        << "with the old state, this device must not upload over the server's copy";
    EXPECT_EQ(AutoSaveFunction::GetJson(), file);
    EXPECT_EQ(DataSave::Base64Decoding(ServerGet("load_data.php", {{"google_id", kAccount}})->body),
              R"({"gold":777.5,"Google_id":"player-1"})");
}

TEST_F(DataSaveGame, RestoreOfACopyThatIsNotASaveChangesNothing) {
    RegisterAccount(AutoSave::Instance().inside_id);
    AutoSave::Instance().gold = 5;
    const std::string file = SaveNow();
    const std::string token = AutoSave::Instance().inside_id;

    // Three ways to be no save: text that is not JSON, a field of the wrong type, and JSON whose
    // top level is not an object.
    for (const char* copy : {"not a save file", R"({"gold":"a lot"})", "[1,2,3]"}) {
        // Uploading under the current token works in each round only because a failed restore
        // leaves that token alone.
        UploadAs(AutoSave::Instance().inside_id, copy);
        // Toasts pile up in the shell, so they are cleared to let each round expect exactly one.
        m_shell.Toasts.clear();

        DataSave::Instance().ServerLoad();
        StepUntilIdle();

        EXPECT_EQ(m_shell.Toasts, std::vector<std::string>{"서버 데이터 받아오기 실패"}) << copy;
        EXPECT_EQ(AutoSaveFunction::GetJson(), file) << copy;
        EXPECT_EQ(AutoSave::Instance().gold, 5) << copy;
        EXPECT_EQ(AutoSave::Instance().inside_id, token) << copy;
        EXPECT_EQ(m_shell.RestoresDone, 0) << copy;
    }
}

TEST_F(DataSaveGame, RestoreWithoutAServerCopyChangesNothing) {
    RegisterAccount(AutoSave::Instance().inside_id);
    const std::string file = SaveNow();

    // The account exists but nothing was ever uploaded, so the server has no copy to give.
    DataSave::Instance().ServerLoad();
    StepUntilIdle();

    EXPECT_EQ(m_shell.Toasts, std::vector<std::string>{"서버 데이터 받아오기 실패"});
    EXPECT_EQ(AutoSaveFunction::GetJson(), file);
    EXPECT_EQ(m_shell.RestoresDone, 0);
}

TEST_F(DataSaveGame, ARestoreCannotRunTwiceAtOnce) {
    RegisterAccount(AutoSave::Instance().inside_id);

    DataSave::Instance().ServerLoad();
    // No frame runs between the two calls, so the second one has to notice the first before any
    // reply has come in; otherwise two routines would be counted.
    DataSave::Instance().ServerLoad();

    EXPECT_EQ(DataSave::Instance().RunningRoutines(), 1);
    StepUntilIdle();
    EXPECT_FALSE(DataSave::Instance().Restoring());
}

TEST(DataSave, Base64IsTheStandardAlphabetWithPadding) {
    // One leftover byte gives two padding signs and two give one. "f" is 01100110: the first six
    // bits are 25, Z, and the last two, filled up with zeros, are 32, g. The bytes ending in zero
    // need the explicit length 3, since a C string would stop at the zero.
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {std::string("\xff\xfe\x00", 3), "//4A"},
    };
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(DataSave::Base64Encoding(bytes), text);
        EXPECT_EQ(DataSave::Base64Decoding(text), bytes);
    }
    std::string every;
    // 256 bytes leave a remainder of one after groups of three, so this round trip covers each
    // byte value and the padding as well.
    for (int i = 0; i < 256; ++i) every += static_cast<char>(i);
    EXPECT_EQ(DataSave::Base64Decoding(DataSave::Base64Encoding(every)), every);
    // Wrong length, too much padding, data after padding, a foreign character, a space, and
    // padding in front. Each gives nullopt, which a caller can tell from the empty string that is
    // a valid result.
    for (const char* bad : {"Zg=", "Z===", "Zg==Zg==", "Zm9*", "Zm 9v", "=Zm9"})
        EXPECT_EQ(DataSave::Base64Decoding(bad), std::nullopt) << bad;
}

TEST_F(DataSaveGame, MainSceneSavesAtOnceThenUploadsAndChecksTheDayFromSixtySeconds) {
    RegisterAccount(AutoSave::Instance().inside_id);
    int dayChecks = 0;
    // Takes the place of the fixture's empty DayCheck so that the calls can be counted.
    DataSave::Links().DayCheck = [&dayChecks] { ++dayChecks; };
    engine::SceneManager::RegisterScene("SampleScene", R"({"name":"SampleScene","objects":[]})");
    ASSERT_TRUE(engine::SceneManager::LoadScene("SampleScene"));

    (void)DataSave::Instance();
    // The test requests no save or upload itself: touching Instance() in the loaded scene and
    // running frames is enough to set the timed work going.
    Frames(1);
    EXPECT_TRUE(AutoSaveFunction::GetJson().has_value()) << "the main scene's start saves at once";
    Seconds(59.9);
    EXPECT_EQ(dayChecks, 0);
    EXPECT_EQ(ServerGet("load_data.php", {{"google_id", kAccount}})->status, 404);
    // Carries the clock from just under to just over 60 seconds. StepUntilIdle then lets the
    // upload that has started finish before the server is asked.
    Seconds(0.2);
    StepUntilIdle();

    EXPECT_EQ(dayChecks, 1);
    EXPECT_EQ(ServerGet("load_data.php", {{"google_id", kAccount}})->status, 200) << "the first upload at 60 s";
    Seconds(60);
    EXPECT_EQ(dayChecks, 2) << "the day check repeats every 60 s";
}

TEST_F(DataSaveGame, AfterARestoreElsewhereTheFirstDeviceIsShutOutAtItsNextUpload) {
    UseDevice("first", "aaaaaaaaaaa");
    RegisterAccount("aaaaaaaaaaa");
    AutoSave::Instance().gold = 100;
    (void)SaveNow();
    DataSave::Instance().ServerSave();
    StepUntilIdle();
    // UseDevice replaces the shared state, so the first device's state, old token included, is
    // copied here to be put back later.
    const AutoSave firstDevice = AutoSave::Instance();
    UseDevice("second", "bbbbbbbbbbb");
    DataSave::Instance().ServerLoad();  // the second device takes the account over
    StepUntilIdle();
    ASSERT_EQ(AutoSave::Instance().gold, 100);
    // SetData alone switches the folder back. UseDevice would also start a fresh state, and the
    // point is a device that still runs with its old one.
    engine::Files::SetData(m_root / "first");  // back on the first device
    AutoSave::Instance() = firstDevice;
    // Differs from the 100 on the server, so a wrongly accepted upload would be visible in the
    // stored copy.
    AutoSave::Instance().gold = 1;
    (void)SaveNow();
    engine::Application::ResetQuit();

    DataSave::Instance().ServerSave();
    StepUntilIdle();
    Seconds(10.1);

    EXPECT_TRUE(engine::Application::QuitRequested()) << "the first device quits 10 s after its refused upload";
    const auto stored = ServerGet("load_data.php", {{"google_id", kAccount}});
    ASSERT_TRUE(stored);
    EXPECT_NE(DataSave::Base64Decoding(stored->body).value_or("").find("\"gold\":100"), std::string::npos)
        << "the shut-out device did not overwrite the copy";
    engine::Application::ResetQuit();
}
