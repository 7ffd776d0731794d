#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/host/SocialService.h"

// The one object that talks to the social network's client library: start-up, sign-in with
// read permissions, the signed-in user's id, app events, the game's page and group links, and
// link and feed shares. Created on first use and kept for the run.
class FaceBookUtils : public std::enable_shared_from_this<FaceBookUtils> {
  public:
    using FBInitComplete = std::function<void(bool islogin, bool isinit)>;
    using FBLoginComplete = std::function<void(const std::string& result)>;
    using ShareResult = std::function<void(bool success, const std::string& result)>;

    // A share asked for while nobody was signed in; it runs after the next sign-in.
    struct ShareLinkData {
        bool pending = false;
        std::string url, title, description, imageurl;
    };
    struct ShareFeedData {
        bool pending = false;
        std::string url, title, caption, description, imageurl;
    };

    // The game's page and group on the network, and the titles of its shares.
    static inline std::string mPageUrl = "https://www.facebook.com/cardhall.bingo.game";
    static inline std::string mGroupUrl = "https://www.facebook.com/groups/cardhall.bingo.game";
    static inline std::string mShareLinkTitle = "Card Hall Bingo";
    static inline std::string mShareFeedTitle = "Play Card Hall Bingo with me!";

    bool isInit = false;
    bool isLogin = false;
    bool initWithLogin = false;  // a sign-in waits for the library to finish starting
    std::string m_fbUserId;
    FBInitComplete mInitCallBack;
    FBLoginComplete mLoginCallBack;
    ShareResult mShareCallBack;
    ShareLinkData mShareLinkData;
    ShareFeedData mShareFeedData;

    // Creates the object on first use, which starts the library (or reports app activation
    // when it has already started).
    static FaceBookUtils& Instance();
    // Forgets the object (tests); completions still on their way are then dropped.
    static void resetForTests();

    void FBInit() {}
    const std::string& getFBuserId() const { return m_fbUserId; }

    // Signs in with "public_profile" and "email"; before the library has started, the sign-in
    // follows its start. The result text reaches mLoginCallBack: "Success" followed by the
    // library's text, "Cancelled:" followed by it, or empty on a failure.
    void Login();
    // The game's page and group, in the system browser (on iPhone through the iOS bridge).
    static void FollowFaceBook();
    static void OpenFBGroup();
    // An app event with the pairs of param ("name,value" joined by ";").
    void LogEvent(std::string_view key, std::optional<float> valueToSum, std::string_view param);
    // Shares at once when signed in, otherwise signs in first. `title` is not used: the game's
    // own title goes with the share.
    void shareLink(std::string_view url, std::string_view title, std::string_view description,
                   std::string_view imageurl);
    void shareFeed(std::string_view url, std::string_view title, std::string_view caption,
                   std::string_view description, std::string_view imageurl);

    // Completions of the library.
    void OnInitComplete();
    void FaceBookLogCallBack(const engine::SocialLoginResult& result);
    void FaceBookSharCallBack(const engine::SocialShareResult& result);

  private:
    FaceBookUtils() = default;
    void startLibrary();
    void runPendingShare();
    void reportLogin(const std::string& text);

    static inline std::shared_ptr<FaceBookUtils> mInstance;
};
