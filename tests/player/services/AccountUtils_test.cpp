#include "player/services/AccountUtils.h"

#include <optional>

#include "ServicesFixture.h"
#include "player/services/BackupBlob.h"
#include "player/services/ServiceHosts.h"
#include "support/ScriptedServer.h"

using testsupport::stepUntil;

namespace {

constexpr const char* kApp = "com.quorvo.cardhall";

struct QueryAnswer {
    bool connected = false;
    std::optional<RecordInfo> record;
};

}  // namespace

TEST(AccountHash, Base64OfTheMd5WithoutSlashes) {
    const std::pair<const char*, const char*> cases[] = {
        {"1234567890", "3tJZV8e9SSffvY+nGfllg=="},
        {"10158000000000001", "8azQPt3tRoC4+WGWZ1Cg=="},
        {"18", "SELW0qdd5JqS8B2jhdw=="},
        {"", "eaeC556NbvQ+ztGfR9eURw=="},
        {"\xC3\xA9t\xC3\xA9", "JPnN+0vYHXJbQyfnpCompA=="},
    };
    for (const auto& [id, hash] : cases) EXPECT_EQ(AccountUtils::accountHash(id, kApp), hash) << id;
}

TEST(AccountQueryReply, NoBackupRecordOrMalformed) {
    using Kind = AccountUtils::QueryReply::Kind;
    struct Case {
        const char* reply;
        Kind kind;
        float playTime;
        double saveTime;
    };
    const Case cases[] = {
        {" \r\n\tnull \n", Kind::NoBackup, 0, 0},
        {"error0", Kind::NoBackup, 0, 0},
        {"error1\n", Kind::NoBackup, 0, 0},
        {"playTime=3600|saveTime=12.5", Kind::Record, 3600, 12.5},
        {"a=7|b=1767225600.25\r\n", Kind::Record, 7, 1767225600.25},
        {"", Kind::Malformed, 0, 0},
        {"<html>oops</html>", Kind::Malformed, 0, 0},
        {"playTime=3600", Kind::Malformed, 0, 0},
        {"playTime=|saveTime=1", Kind::Malformed, 0, 0},
        {"playTime=ten|saveTime=1", Kind::Malformed, 0, 0},
        {"playTime=1|saveTime=soon", Kind::Malformed, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        const auto reply = AccountUtils::parseRecordReply(c.reply);
        EXPECT_EQ(reply.kind, c.kind);
        if (c.kind != Kind::Record) continue;
        EXPECT_EQ(reply.record.mPlayTime, c.playTime);
        EXPECT_EQ(reply.record.mSaveTime, c.saveTime);
    }
}

class AccountUtilsTest : public ServicesFixture {
  protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        PlayerData::setSaveEnabled(true);
        AccountUtils::init();
        ASSERT_TRUE(AccountUtils::Insatnce);
        AccountUtils::mGetRecordInfoCallback = [this](bool connected, std::optional<RecordInfo> r) {
            answer = QueryAnswer{connected, r};
        };
        AccountUtils::mDownLoadRecordCallback = [this](bool ok) { restored = ok; };
    }

    std::optional<QueryAnswer> query() {
        answer.reset();
        AccountUtils::Insatnce->getRecordFromServer();
        if (!stepUntil([this] { return answer.has_value(); })) ADD_FAILURE() << "no answer";
        return answer;
    }

    std::optional<bool> download() {
        restored.reset();
        AccountUtils::downLoadRecord();
        if (!stepUntil([this] { return restored.has_value(); })) ADD_FAILURE() << "no end";
        return restored;
    }

    void uploadAndWait() {
        AccountUtils::upLoadRecord();
        ASSERT_TRUE(stepUntil([] { return engine::HttpClient::pending() == 0; }));
    }

    // A second device: another user folder, a fresh state with a save of its own.
    void moveToOtherDevice() {
        other_ = userDir_.path() / "other-device";
        std::filesystem::create_directories(other_);
        engine::Files::setUserDir(other_);
        Global::mWritePath = other_.string() + "/playerData";
        engine::Settings::resetForTests();
        pointHostsAt(server->url());
        PlayerData::resetState();
        PlayerData::setSaveEnabled(true);
        PlayerData::setMoney(5);
        PlayerData::saveToFile();
    }

    std::optional<QueryAnswer> answer;
    std::optional<bool> restored;
    std::filesystem::path other_;
};

TEST_F(AccountUtilsTest, ASignedInSaveGoesToTheServiceAndComesBackOnAnotherDevice) {
    signIn("10158000000000001", "Ann");
    PlayerData::setMoney(123456);
    PlayerData::mLevel = 7;
    PlayerData::mCreateTime = 3600.9;
    engine::Settings::setString("version", "1.4.0");
    engine::Settings::setInt("VideoCount", 7);
    engine::Settings::setInt("completeGameNum", 3);
    engine::Settings::setInt("popVipToday", 1);
    PlayerData::lastVideoTime = engine::DateTime::ymd(2026, 3, 10, 9, 5, 0);
    PlayerData::saveToFile();
    uploadAndWait();

    moveToOtherDevice();
    engine::Settings::setInt("VideoCount", 2);
    engine::Settings::setInt("adsLimit", 9);
    // The title screen's flow: sign in, the query finds the backup, the restore follows.
    AccountUtils::mGetRecordInfoCallback = [this](bool connected, std::optional<RecordInfo> r) {
        answer = QueryAnswer{connected, r};
        if (connected && r) AccountUtils::downLoadRecord();
    };
    AccountUtils::onSdkLoginSuccess("facebook", "10158000000000001", "Ann");
    ASSERT_TRUE(stepUntil([this] { return restored.has_value(); }));

    ASSERT_TRUE(answer && answer->connected && answer->record);
    EXPECT_EQ(answer->record->mPlayTime, 3600);
    EXPECT_GT(answer->record->mSaveTime, 0);
    EXPECT_TRUE(*restored);
    EXPECT_EQ(AccountUtils::mRetryCount, 1);
    EXPECT_EQ(PlayerData::Money(), 123456);
    EXPECT_EQ(PlayerData::mLevel, 7);
    EXPECT_EQ(PlayerData::m_completeGameNum, 3);
    EXPECT_TRUE(PlayerData::m_popVipToday);
    EXPECT_EQ(PlayerData::mVideoCount, 7);
    EXPECT_EQ(PlayerData::lastVideoTime, engine::DateTime::ymd(2026, 3, 10, 9, 5, 0));
    EXPECT_EQ(engine::Settings::getString("version"), "1.4.0");
    EXPECT_EQ(engine::Settings::getInt("adsLimit"), 9);

    // The restored state is the local save now; the earlier one was kept aside.
    SaveImage onDisk;
    ASSERT_TRUE(PlayerData::parseSave(fileBytes(), onDisk));
    EXPECT_EQ(onDisk.player.mMoney.get(), 123456);
    std::vector<std::filesystem::path> kept;
    for (const auto& e : std::filesystem::directory_iterator(other_))
        if (e.path().filename().string().find(".beforeRestore") != std::string::npos)
            kept.push_back(e.path());
    ASSERT_EQ(kept.size(), 1u);
    SaveImage keptImage;
    ASSERT_TRUE(PlayerData::parseSave(engine::Files::readAll(kept[0]).value(), keptImage));
    EXPECT_EQ(keptImage.player.mMoney.get(), 5);
}

TEST_F(AccountUtilsTest, AnAccountWithoutBackupAsksForAnUploadAtTheNextLobbyEntry) {
    signIn("no-backup-yet");
    Global::needBackUpRecord = false;
    const auto reply = query();
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->connected);
    EXPECT_FALSE(reply->record);
    EXPECT_TRUE(Global::needBackUpRecord);
    Global::needBackUpRecord = false;
}

TEST_F(AccountUtilsTest, QueryFailuresReportNotConnected) {
    signIn("42");
    Global::needBackUpRecord = false;
    // No such servlet (404), then a request the service refuses (400, body "error0").
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused);
        pointHostsAt(refused ? server->url() : server->url() + "/missing");
        if (refused) PlayerData::mAccountType.clear();
        const auto reply = query();
        ASSERT_TRUE(reply);
        EXPECT_FALSE(reply->connected);
        EXPECT_FALSE(reply->record);
    }
    EXPECT_FALSE(Global::needBackUpRecord);
}

// A reply of neither form may be a captive portal or a broken service: not an answer.
TEST_F(AccountUtilsTest, AQueryReplyOfNeitherFormIsReportedAsNotConnected) {
    testsupport::ScriptedServer service;
    ASSERT_TRUE(service.running());
    pointHostsAt(service.url());
    signIn("42");
    Global::needBackUpRecord = false;
    for (const char* body : {"<html>Sign in to the network</html>", "playTime=3600", "ok", ""}) {
        SCOPED_TRACE(body);
        service.answer(200, body);
        const auto reply = query();
        ASSERT_TRUE(reply);
        EXPECT_FALSE(reply->connected);
        EXPECT_FALSE(reply->record);
    }
    EXPECT_FALSE(Global::needBackUpRecord);
}

TEST_F(AccountUtilsTest, AFailedDownloadIsRetriedUpToTheFourthAttemptOfTheRun) {
    signIn("42");
    pointHostsAt(server->url() + "/missing");
    PlayerData::saveToFile();
    const std::vector<uint8_t> before = fileBytes();
    EXPECT_EQ(download(), false);
    EXPECT_EQ(AccountUtils::mRetryCount, 4);
    EXPECT_EQ(fileBytes(), before);
    // Later restores of the run make a single attempt.
    EXPECT_EQ(download(), false);
    EXPECT_EQ(AccountUtils::mRetryCount, 5);
}

TEST_F(AccountUtilsTest, ADamagedBackupReplacesNothing) {
    signIn("42");
    PlayerData::setMoney(777);
    PlayerData::saveToFile();
    engine::Settings::setInt("VideoCount", 4);
    const std::vector<uint8_t> before = fileBytes();

    // The service holds a backup whose save bytes are no save file.
    HttpUtils::QueryMap fields = AccountUtils::accountFields();
    const std::string hash = AccountUtils::accountHash("42", kApp);
    fields.add("md5", hash);
    fields.add("playerName", "Ann");
    fields.add("playTime", "1");
    fields.add("appversion", "1.0.0");
    const auto blob = BackupBlob::encode(std::vector<uint8_t>{1, 2, 3}, "version,9;VideoCount,1");
    AccountUtils::Insatnce->startRoutine(
        HttpUtils::uploadFile(AccountUtils::UploadUrl(), fields, blob, hash + ".dat"));
    ASSERT_TRUE(stepUntil([] { return engine::HttpClient::pending() == 0; }));

    EXPECT_EQ(download(), false);
    EXPECT_EQ(AccountUtils::mRetryCount, 1);  // the same bytes would come again
    EXPECT_EQ(PlayerData::Money(), 777);
    EXPECT_EQ(fileBytes(), before);
    EXPECT_EQ(engine::Settings::getInt("VideoCount"), 4);
    EXPECT_TRUE(filesStartingWith("playerDatagamedata.assets.beforeRestore").empty());
}

// The two ways a restore could lose the player's progress: the local save cannot be kept aside
// first, or the restored state could not be written. Either way nothing is replaced.
TEST_F(AccountUtilsTest, ARestoreThatCouldLoseProgressReplacesNothing) {
    signIn("42", "Ann");
    PlayerData::setMoney(123456);
    PlayerData::saveToFile();
    uploadAndWait();
    for (const bool savingOff : {true, false}) {
        SCOPED_TRACE(savingOff ? "saving off for the run" : "the local save cannot be copied");
        moveToOtherDevice();  // a local save of 5 coins
        signIn("42", "Ann");
        const std::filesystem::path save = PlayerData::savePath();
        const std::vector<uint8_t> before = fileBytes();
        if (savingOff) {
            PlayerData::blockSavingForRun();
        } else {
            // A save that cannot be read cannot be copied aside either.
            std::filesystem::remove(save);
            std::filesystem::create_directories(save);
        }
        AccountUtils::mRetryCount = 0;
        EXPECT_EQ(download(), false);
        EXPECT_EQ(PlayerData::Money(), 5);
        if (savingOff) {
            EXPECT_EQ(fileBytes(), before);
        }
        for (const auto& e : std::filesystem::directory_iterator(other_))
            EXPECT_EQ(e.path().filename().string().find(".beforeRestore"), std::string::npos);
    }
}

TEST_F(AccountUtilsTest, OnlySignedInPlayersUpload) {
    PlayerData::saveToFile();
    for (auto* field :
         {&PlayerData::mAccountType, &PlayerData::mAccountId, &PlayerData::mAccountName}) {
        signIn("42");
        field->clear();
        AccountUtils::upLoadRecord();
        EXPECT_EQ(engine::HttpClient::pending(), 0u);
    }
    signIn("42");
    AccountUtils::upLoadRecord();
    EXPECT_EQ(engine::HttpClient::pending(), 1u);
    EXPECT_EQ(engine::Settings::getString("accountType"), "weixin");
}

TEST_F(AccountUtilsTest, AnotherAccountUtilsObjectRemovesItself) {
    AccountUtils* first = AccountUtils::Insatnce.get();
    AccountUtils::init();
    engine::Engine::get().step(1.0 / 64);
    EXPECT_EQ(AccountUtils::Insatnce.get(), first);
    EXPECT_EQ(engine::Node::findInScene("AccountUtils"), first->node());
    int objects = 0;
    for (engine::Node* root : engine::Engine::get().roots())
        objects += root->name() == "AccountUtils";
    EXPECT_EQ(objects, 1);
}

TEST_F(AccountUtilsTest, PlatformSignInNeedsAnIdAndAName) {
    AccountUtils::loginSucessApple("");
    AccountUtils::loginSucessApple("ok,only-id");
    AccountUtils::loginSucessApple("ok,,Bea");
    EXPECT_TRUE(PlayerData::mAccountId.empty());
    EXPECT_TRUE(PlayerData::mAccountType.empty());
    EXPECT_FALSE(answer.has_value());
    AccountUtils::loginSucessApple("ok,apple-7,Bea");
    EXPECT_EQ(PlayerData::mAccountType, "Apple");
    EXPECT_EQ(PlayerData::mAccountId, "apple-7");
    EXPECT_EQ(PlayerData::mAccountName, "Bea");
    ASSERT_TRUE(stepUntil([this] { return answer.has_value(); }));
    EXPECT_TRUE(answer->connected);
}
