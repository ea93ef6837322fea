#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Template.h"

namespace Engine {
class Scrollbar;
class Sprite;
class Text;
class TweenAnimation;
}  // namespace Engine

namespace Vrell {

/// Passes messages for the driver on to the HUD's banner, and keeps a chat list for a scene that wires one up.
class PassengerMsgsController : public Engine::Component {
public:
    static inline Engine::Ref<PassengerMsgsController> instance;  ///< The one created last.

    Engine::Ref<Engine::Transform> chatTransform;
    Engine::Ref<Engine::Transform> MsgContainerParent;
    Engine::Template driverMsgTemplate;  ///< Its first child carries an image, and its second a text.
    std::vector<std::shared_ptr<Engine::Sprite>> driverProfileIcon;
    Engine::Ref<Engine::Scrollbar> sliderBar;
    Engine::Ref<Engine::SceneObject> notificationIcon;
    // For the scene's own wiring.
    Engine::Ref<Engine::TweenAnimation> psngrFeedBacksMsgsDt;
    Engine::Ref<Engine::Text> psngrFeedBacksMsgsText;
    std::shared_ptr<Engine::Sprite> selectedDriverSprite;  ///< Picked on the first frame.

    /// Shows it on the banner, and leaves the chat list alone.
    void showDriverMsg(const std::string& Msg);
    /// Adds it to the chat list.
    void createNewDriverMsg(const std::string& Msg);
    void hidechat();

protected:
    void OnCreate() override { instance = this; }
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace Vrell
