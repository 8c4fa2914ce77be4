// One tile of the store: the picture and badges of its item, and what a tap on it does
// (select, close, unlock, buy, offer a video, or refuse).
#pragma once
#include "framework/entities/Button.h"
#include "game/store/DisplayStoreElementState.h"
#include "game/store/Item.h"

namespace Engine {
class AudioSource;
}
namespace Files::App {
class GameController;
}

namespace Files::App::Misc {
class DisplayStoreElement : public Files::Entities::Button {
  public:
    // Badges, each set in the template. The name hides the node's own `states`, which this
    // class reaches as CompnentNode::states.
    struct States {
        DisplayStoreElementState* random = nullptr;
        DisplayStoreElementState* facebook = nullptr;
        DisplayStoreElementState* instagram = nullptr;
        DisplayStoreElementState* twitter = nullptr;
        DisplayStoreElementState* youtube = nullptr;
        DisplayStoreElementState* currency = nullptr;
        DisplayStoreElementState* video = nullptr;
        DisplayStoreElementState* flag = nullptr;
        DisplayStoreElementState* mission = nullptr;
        DisplayStoreElementState* normal = nullptr;
        DisplayStoreElementState* select = nullptr;
        DisplayStoreElementState* update = nullptr;
    };
    struct Elements {
        CompnentNode* random = nullptr;
        CompnentNode* ball = nullptr;
        CompnentNode* plate = nullptr;
    };
    struct Audio {
        Engine::AudioSource* cancel = nullptr;
        Engine::AudioSource* error = nullptr;
        Engine::AudioSource* selected = nullptr;
    };

    Files::App::GameController* controller = nullptr;
    States states;
    Elements elements;
    Audio audio;
    Item* item = nullptr;

    // Badges and picture for the item's current state.
    virtual void OnUpdateData();
    virtual void SetItem(Item* value);
    virtual Item* GetItem();
    // Changes the item's state, then refreshes every tile of the store.
    virtual void ChangeState(Item::State value);

    void OnCreate() override;
    void OnDestroy() override;
    void OnPointerClick() override;
    // Only the tap that closes the store clicks; the others bring their own sounds.
    void OnPointerClickAudio() override;

  private:
    void Refuse();
    void OfferVideo();
    void ShowWayToGet();
};
}  // namespace Files::App::Misc
