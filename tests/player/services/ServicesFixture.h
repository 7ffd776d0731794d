#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "../PlayerTestSupport.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Engine.h"
#include "player/services/AccountUtils.h"
#include "support/DevServer.h"

// The player's small world with the real local services running, every service host pointing
// at them, and an empty engine world.
class ServicesFixture : public PlayerFixture {
  protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        unsetenv("BINGO_SERVICES");
        engine::Engine::reset();
        resetAccount();
        startServer();
    }

    void TearDown() override {
        engine::HttpClient::shutdown();
        engine::Engine::reset();
        resetAccount();
        server.reset();
        PlayerFixture::TearDown();
    }

    // (Re)starts the services with these extra options and points every host at them.
    void startServer(const std::vector<std::string>& options = {}) {
        server.reset();
        server = std::make_unique<testsupport::DevServer>(options);
        ASSERT_TRUE(server->running()) << server->error();
        pointHostsAt(server->url());
    }

    static void pointHostsAt(const std::string& host) {
        for (const char* key : {"serverTimeHost", "backupHost", "fansHost", "giftCodeHost"})
            engine::Settings::setString(key, host);
    }

    static void resetAccount() {
        AccountUtils::Insatnce.reset();
        AccountUtils::mGetRecordInfoCallback = nullptr;
        AccountUtils::mDownLoadRecordCallback = nullptr;
        AccountUtils::mRetryCount = 0;
    }

    static void signIn(const std::string& id, const std::string& name = "Ann") {
        PlayerData::mAccountType = "facebook";
        PlayerData::mAccountId = id;
        PlayerData::mAccountName = name;
    }

    std::unique_ptr<testsupport::DevServer> server;
};
