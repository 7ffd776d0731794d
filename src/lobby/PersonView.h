#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/BaseUI.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

// The profile window "Prefabs/UI_Person": the statistics page (level, bingos, cards, play
// time, cities, collections, the avatar), the collection page with a panel per city and a
// detail per collectible, the avatar choice, contact links and, for a signed-in player, the
// deletion of the account link.
class PersonView : public zub::UI::BaseUI {
  public:
    static constexpr const char* kTemplate = "Prefabs/UI_Person";

    engine::Ref<engine::Node> mPerson, mCollect, mCollectPanel, mCollectDetail, mHeadPanel;
    std::function<void()> mCloseCallback;
    engine::Ref<engine::Node> m_faceBook, m_discord;
    engine::Ref<engine::Button> m_deleteAccountBtn;
    engine::Ref<engine::Node> m_deleteAccountPanel;
    bool m_isPlayAnima = false;

    // --- what the pages show, worked out from the player's state ---
    // Collectible j is complete at its city's current star level.
    static bool isComplete(int32_t j);
    static int32_t completeInCity(int32_t city);
    // Play time in whole minutes followed by "m".
    static std::string playTimeText(double seconds);
    // A completion date from its digits (month, two-digit day, four-digit year): "2026/3/14".
    static std::string getTimeText(int32_t digits);
    // The avatar name with its last character replaced by avatar i.
    static std::string withAvatar(std::string name, int32_t i);

    void keyExit();
    void keyCollect();
    void keyPerson();
    void keyShowCollect(int city);
    void showDetail(int32_t j, const std::string& sprite);
    void keyChangeIcon();
    void changeIcon(int i);
    // path: the close button's own element below the window.
    void keyExitPanel(const std::string& path);
    void keyExitPanel(engine::Node* element);
    void keyEMail();
    void flushInfo();

  protected:
    void start() override;

  private:
    void flushAvatar();
    void bindLinks();
    void openDeletePanel();
    void armDeletePanel();
    void cancelDelete();
    void deleteAccount();
    void slideChildren(engine::Node* page, float delay, bool out);
    bool closing_ = false;
};
