// CGameMain: the layer's fields for the state dump, by their names and in
// their order. A sprite is {"x","y","visible","opacity","rotation","texture"}
// with the name of the picture it shows, or null.
#include "actors/CBalloon.h"
#include "eng/Sprite.h"
#include "scene/CGameMain.h"
#include "state/JsonWriter.h"
#include "ui/CIconManager.h"

namespace {

// Turns the layer's sprites, owned objects and flags into one JSON object. DumpJson opens and
// closes that object, and DumpSprites and DumpTimers only add members to it, so both need an
// object already open in the writer. This overload writes a bare value with no key, which lets it
// serve both the named form below and the elements of an array.
void DumpSprite(JsonWriter& w, const eng::Sprite* sprite) {
    if (!sprite) {
        w.Null();
        return;
    }
    w.BeginObject();
    w.Field("x", sprite->getPositionX()).Field("y", sprite->getPositionY());
    w.Field("visible", sprite->isVisible()).Field("opacity", int(sprite->getOpacity()));
    w.Field("rotation", sprite->getRotation()).Field("texture", sprite->getName());
    w.EndObject();
}

void DumpSprite(JsonWriter& w, const char* name, const eng::Sprite* sprite) {
    w.Key(name);
    DumpSprite(w, sprite);
}

// N is deduced from the array itself, so the loop follows the declared size. Empty slots are
// written as null, not skipped, so an element's index in the dump equals its slot.
template <int N>
void DumpSpriteArray(JsonWriter& w, const char* name, eng::Sprite* const (&sprites)[N]) {
    w.Key(name).BeginArray();
    for (const eng::Sprite* sprite : sprites) DumpSprite(w, sprite);
    w.EndArray();
}

}  // namespace

std::string CGameMain::DumpJson() const {
    JsonWriter w;
    w.BeginObject();
    DumpSprites(w);
    DumpTimers(w);
    w.EndObject();
    return w.Text();
}

void CGameMain::DumpSprites(JsonWriter& w) const {
    DumpSprite(w, "bg01Sprite", bg01Sprite);
    DumpSprite(w, "bg02Sprite", bg02Sprite);
    DumpSprite(w, "bg03Sprite", bg03Sprite);
    DumpSprite(w, "stall5Back", stall5Back);
    DumpSpriteArray(w, "stallSprites", stallSprites);
    DumpSprite(w, "logo", logo);
    DumpSprite(w, "tapToStart", tapToStart);
    DumpSprite(w, "titleLogo", titleLogo);
    DumpSpriteArray(w, "lightsTop", lightsTop);
    DumpSpriteArray(w, "lightsBottom", lightsBottom);
    // The key goes out before the test because each branch supplies exactly one value for it.
    // DumpFields writes members only, so the braces belong here. The pointer is set by the title
    // tap.
    w.Key("iconManager");
    if (iconManager) {
        w.BeginObject();
        iconManager->DumpFields(w);
        w.EndObject();
    } else {
        w.Null();
    }
    // Only whether the object exists is recorded, not its contents.
    w.Field("ui", ui != nullptr);
    w.Key("balloon");
    if (balloon) {
        w.BeginObject();
        balloon->DumpFields(w);
        w.EndObject();
    } else {
        w.Null();
    }
    DumpSprite(w, "rewardPrompt", rewardPrompt);
    DumpSprite(w, "rewardAcceptButton", rewardAcceptButton);
    DumpSprite(w, "rewardDeclineButton", rewardDeclineButton);
    DumpSpriteArray(w, "reviewNotice", reviewNotice);
}

void CGameMain::DumpTimers(JsonWriter& w) const {
    w.Field("isTitleTapped", isTitleTapped).Field("lightSwingTimer", lightSwingTimer);
    w.Field("loadedTextureCount", loadedTextureCount).Field("isTextureLoaded", isTextureLoaded);
    w.Field("isObjInit", isObjInit).Field("isLogo", isLogo).Field("textureListCount", textureListCount);
    w.Field("loadTimer", loadTimer).Field("logoTimer", logoTimer).Field("blinkTimer", blinkTimer);
    // UpdateRevueTrigger sets this before CreateRevueNotice, which may return without showing
    // anything, so true does not prove that the prompt appeared.
    w.Field("isRevueOffered", isRevueOffered);
}
